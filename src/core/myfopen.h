// Paths and fopen wrappers for the read-only resources under "app/native",
// and the script runtime's standard streams. The player's documents are
// DocumentsFolder's.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

struct OpenTarget;

// The full path of a file under the resource folder; "" (no file) for a path
// with a ".." component or a zero byte, which could name a file outside it.
std::string pathToRessource(std::string path);
// Whether a path a user gives for an output is the game's resource folder
// ("app" in the working directory, the resources under app/native) or in it
// or below it, as given or where its links lead, whether the file exists or
// not: anything written there could take the place of a file the game reads.
// *itself, when given, tells whether it is the folder itself.
bool isGameRessourcePath(const std::string& path, bool* itself = nullptr);
// isGameRessourcePath for an output's target once open, its path no longer
// looked at: its open folder is one of the resources' folders or below one,
// or the file there is, by any name, a resource.
bool isGameRessourceAt(const OpenTarget& target);
FILE* myFopenForRessource(const char* path, const char* mode);
int myStatForRessource(const char* path, struct stat* buffer);
// The working directory, however long; false when it cannot be read.
bool workingDirectory(std::string& out);
int getFileSize(FILE* f);

void initMyStandardStreams();
// Writes text to the standard output, flushed at once.
void mylog(std::string text);

// The script runtime's standard streams.
extern FILE* myStdin;
extern FILE* myStdout;
extern FILE* myStderr;
