// Escaping of outside text for messages.
#include "platform/escaped.h"

std::string escaped(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // The backslash (0x5c) lies in the printable range, so it is tested first; this keeps
        // every escape in the output unambiguous.
        if (c == '\\')
            out += "\\\\";
        else if (c >= 0x20 && c <= 0x7e)
            out += (char)c;
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else {
            // The high half of the byte comes first: ESC (0x1b) gives \x1b. Because c is unsigned
            // char, c >> 4 stays within 0 to 15.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}
