// Names and values from outside the program (the environment, file and folder
// names, option values, paths inside files) made safe for a message.
#pragma once

#include <string>

// The text with each byte outside printable ASCII written as an escape ("\r",
// "\t", "\n" or "\xNN") and each backslash doubled, so that nothing of it acts
// on a terminal (a CR hides the start of the message, an ESC starts a
// command) and an escape never reads as the text's own characters. Printable
// text without a backslash comes back as it was.
std::string escaped(const std::string& text);
