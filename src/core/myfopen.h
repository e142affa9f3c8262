// Paths and fopen wrappers for the two folders the game uses: the read-only
// resources under "app/native" and the player's documents under "data".
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/replaceFileWhole.h"

// The full path of a file under the resource folder; "" (no file) for a path
// with a ".." component or a zero byte, which could name a file outside it.
std::string pathToRessource(std::string path);
// Whether a path a user gives for an output is the game's resource folder
// ("app" in the working directory, the resources under app/native) or in it
// or below it, as given or where its links lead, whether the file exists or
// not: anything written there could take the place of a file the game reads.
// *itself, when given, tells whether it is the folder itself.
bool isGameRessourcePath(const std::string& path, bool* itself = nullptr);
// The full path of a document: under "data" in the working directory, or under
// the folder named by ZORBIX_DOCUMENTS when that is set.
std::string pathToDocument(std::string name);
FILE* myFopenForRessource(const char* path, const char* mode);
int myStatForRessource(const char* path, struct stat* buffer);
// A mode that only reads opens and reads without waiting, and refuses a fifo
// (EINVAL): nothing standing at a document's name holds the game.
FILE* myFopenForDocument(std::string name, const char* mode);
// Whether a path a user gives for an output is in the documents folder or
// below it (a name there, the folder itself, as given or where its links
// lead, whether the file exists or not), or is, by any name, the file a document is (a
// document may be a link out of the folder): anything written there could
// take the place of a player's file.
bool isGameDocumentPath(const std::string& path);
// Holds the documents folder for this process, made first when missing, so
// that no other game or simulator reads or writes its documents while it
// runs; the hold goes with the process, however it ends. False, with the line
// to print in *refusal, when another running process holds it. A folder that
// cannot be held (it cannot be made or opened) is not refused: its saves
// tell why they fail.
bool holdDocumentsFolder(std::string* refusal);
int myRemoveForDocument(std::string name);
int myRenameForDocument(std::string from, std::string to);
std::vector<std::string> listDocuments();
int getFileSize(FILE* f);

// Replaces the named document whole, through replaceFileWhole: write()
// fills a new file that is named "<name>.tmp" once complete and renamed over
// the old file; a documents folder that is missing is made first. Whatever
// stood at "<name>.tmp" (a file a killed save left, a link, an empty folder)
// is removed first and never written through, and the rename replaces a link
// at the name itself, never its target. When write() or any step fails
// nothing is left behind, the old file stays as it was, one line on the
// standard error stream names the document and the cause ("cannot save
// <path>: <cause>"), and the result is false.
bool writeDocumentWhole(std::string name, const std::function<bool(FILE*)>& write);
// The bytes write() puts in a file, as writeDocumentWhole would save them;
// "" when no stream can be had.
std::string writtenText(const std::function<bool(FILE*)>& write);
// writeDocumentWhole with these bytes as the whole file.
bool writeDocumentBytes(std::string name, const std::string& bytes);
// Says in one line on the standard error stream that the named document was
// not saved, and why (an errno): the line of a failed writeDocumentWhole, for
// a save the caller does not make. Returns false, the result of the save.
bool tellNotSaved(std::string name, int cause);
// How many saves of a document have failed (each told by tellNotSaved or
// tellKeptNotSaved) since the process started: a caller that must report a
// lost save compares the count before and after.
int failedDocumentSaves();

// Reads the named document whole into *out (readFileBytesNoWait: a fifo is
// refused). *openError is 0 when it opened, else the errno of the failed open
// (EISDIR for a folder). False when it did not open, could not be read, is a
// fifo, or holds more than maxBytes; *why, when given, then tells the cause.
bool readDocumentBytes(std::string name, size_t maxBytes, std::string* out, int* openError, std::string* why = nullptr);

// Moves the named document to "<name>.bad" (over an older file of that
// name), so that a file that failed to read survives, whole, the rewrite that
// follows; nothing of it is read, whatever its size. 0 when it was moved, else
// the errno of the failed move (EIO when no path can be formed): the file then
// stands where it was, and a rewrite would lose it.
int keepDocumentAsBad(std::string name);

// Why a document that did not read is kept as it is and never written.
struct KeptDocument {
    // The errno of the failed open, or of the failed move to "<name>.bad";
    // 0 when the document may be written.
    int cause = 0;
    // True when the file opened and only its move to "<name>.bad" failed.
    bool notMoved = false;
    bool kept() const { return cause != 0; }
};
// For a document that did not read (openError as readDocumentBytes gave it):
// one that opened is moved to "<name>.bad". Says why the file must be kept as
// it is and never written, or nothing when it may be written: it is missing,
// or was moved aside.
KeptDocument setAsideUnreadDocument(std::string name, int openError);
// Tells a save of a kept document that is not made, as tellNotSaved does:
// "cannot save <path>: it did not read and cannot be moved to <path>.bad:
// <cause>" for one that could not be moved aside, "cannot save <path>:
// <cause>" for one that never opened. Returns false.
bool tellKeptNotSaved(std::string name, const KeptDocument& kept);

// Failures injected into writeDocumentWhole, for tests (see WholeFileFaults).
using DocumentWriteFaults = WholeFileFaults;
void initMyStandardStreams();

// The script runtime's standard streams.
extern FILE* myStdin;
extern FILE* myStdout;
extern FILE* myStderr;
