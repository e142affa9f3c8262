// What a shell command prints on its standard output, for tests that look at
// a folder the way a user would (ls).
#pragma once

#include <cstdio>
#include <string>

inline std::string commandOutput(const std::string& command) {
    std::string text;
    FILE* p = popen(command.c_str(), "r");
    char buffer[512];
    while (p && fgets(buffer, sizeof buffer, p))
        text += buffer;
    if (p)
        pclose(p);
    return text;
}
