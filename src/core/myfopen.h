// Paths and fopen wrappers for the read-only resources under "app/native",
// and the script runtime's standard streams. The player's documents are
// DocumentsFolder's.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

// The full path of a file under the resource folder; "" (no file) for a path
// with a ".." component or a zero byte, which could name a file outside it.
std::string pathToRessource(std::string path);
FILE* myFopenForRessource(const char* path, const char* mode);
int myStatForRessource(const char* path, struct stat* buffer);
// The working directory, however long; false when it cannot be read.
bool workingDirectory(std::string& out);
int getFileSize(FILE* f);

void initMyStandardStreams();

// The script runtime's standard streams.
extern FILE* myStdin;
extern FILE* myStdout;
extern FILE* myStderr;
