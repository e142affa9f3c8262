// The player's documents folder: the one object through which every document
// is read, written whole, set aside and removed. A running game or simulator
// holds the folder open and locked from its start to its end, and every step
// on a document goes through that open folder, never through its name: a
// folder renamed during the run keeps this process's documents, and a new
// folder made under the old name belongs to another process alone.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/replaceFileWhole.h"

struct OpenTarget;

class DocumentsFolder {
public:
    // The process's documents folder.
    static DocumentsFolder& get();

    // The folder's path as shown: the one held, else the folder named now (by
    // ZORBIX_DOCUMENTS, or "data" in the working directory), without a "/" at
    // its end; "" when no path can be formed.
    std::string path() const;

    // Holds the folder for the rest of the process, made first when missing,
    // before any document is read. False, with the line to print in *refusal,
    // when another running process holds it, when it exists but cannot be
    // opened and locked (no permission to read it, no lock on its file
    // system), or when it cannot be made (a missing parent, a file or a
    // dangling link at its name): the game and the simulator then do not
    // start.
    bool hold(std::string* refusal);
    bool held() const { return folder >= 0; }

    // The steps on a document, named by its name in the folder. Unheld (the
    // tests alone), each step opens the folder named now for itself. Each
    // sets errno as the system call it makes.

    // Opens a document to read it without waiting (openNoWait); -1 when it
    // cannot be opened.
    int openToRead(const std::string& name) const;
    // Reads a document whole into *out. *openError is 0 when it opened (a
    // fifo, a device or a socket at the name counts as opened), else the
    // errno of the failed open (EISDIR for a folder). False when it did not
    // open, could not be read, is not a regular file, or holds more than
    // maxBytes; *why, when given, then tells the cause.
    bool read(const std::string& name, size_t maxBytes, std::string* out, int* openError,
              std::string* why = nullptr) const;
    // Replaces a document whole through "<name>.tmp" (replaceFileWholeAt; a
    // link at the name is replaced, never followed). A fifo, a device or a
    // socket at the name, which no save makes, is moved to "<name>.bad"
    // first. Unheld, a missing folder is made first.
    bool replace(const std::string& name, const std::function<bool(FILE*)>& write, int* cause,
                 ReplaceFailure* failure) const;
    // Moves a document to "<name>.bad", over an older one, and syncs the
    // folder, so that a file that failed to read survives, whole, the rewrite
    // that follows; nothing of it is read, whatever its size. 0 when it was
    // moved, else the errno of the failed move: the file then stands where
    // it was, and a rewrite would lose it.
    int moveAside(const std::string& name) const;
    // Removes a document (a file, or an empty folder at its name); 0 or -1.
    int remove(const std::string& name) const;
    // Renames a document within the folder; 0 or -1.
    int rename(const std::string& from, const std::string& to) const;
    // Removes what a killed save left at this name (a temporary name, or a
    // private name beside one), unless a live save holds it.
    void removeLeftOver(const std::string& name) const;
    // The names in the folder, "." and ".." included, in the folder's order;
    // none when there is no folder at its name (unheld), or when it cannot be
    // read, which *failure, when given, tells apart: 0 when the folder was
    // read or is not there, else the errno.
    std::vector<std::string> names(int* failure = nullptr) const;
    // For tests: the errno every listing fails with; 0 for none.
    static int listingFault;
    // stat of a document, links followed; -1 when it cannot be had.
    int statOf(const std::string& name, struct stat* info) const;
    // The folder's own identity (fstat of the held folder, else stat of the
    // folder named now); false when it cannot be had.
    bool identity(struct stat* info) const;
    // Why a save failed with cause, in the words of its line: the held
    // folder removed, else strerror.
    std::string whyNotSaved(int cause) const;

private:
    DocumentsFolder() = default;
    // A descriptor of the folder for one step: the held one, else the folder
    // named now, opened (and made first when make is true) for this step
    // alone and closed by the caller through release(). -1 with errno when
    // there is none.
    int acquire(bool make) const;
    void release(int fd) const;

    // The held folder's descriptor and path; -1 and "" while unheld.
    int folder = -1;
    std::string heldPath;
    // What killed saves left at private names is swept once a folder is held.
    mutable bool swept = false;
};

// The full path of a document, as shown and as given to other programs: under
// "data" in the working directory, or under the folder named by
// ZORBIX_DOCUMENTS when that is set (the held folder's path once held).
std::string pathToDocument(std::string name);
// Opens a document to read it ("r" or "rb"), without waiting; a fifo is
// refused (EINVAL), and so is any mode that writes: documents are written only
// whole, by writeDocumentWhole.
FILE* myFopenForDocument(std::string name, const char* mode);
int myRemoveForDocument(std::string name);
// Renames a document within the documents folder; 0 or -1 with errno.
int myRenameForDocument(std::string from, std::string to);
// The documents folder's names (DocumentsFolder::names). A listing that
// failed is no empty folder: whatever it would decide, such as a free name,
// is then unknown.
std::vector<std::string> listDocuments(int* failure = nullptr);

// Whether a path a user gives for an output is in the documents folder or
// below it (a name there, the folder itself, as given or where its links
// lead, whether the file exists or not), or is, by any name, the file a
// document is (a document may be a link out of the folder): anything written
// there could take the place of a player's file.
bool isGameDocumentPath(const std::string& path);
// Whether a path is the documents folder itself, by any name.
bool isDocumentsFolderPath(const std::string& path);
// isGameDocumentPath for an output's target once open, its path no longer
// looked at: its open folder is the documents folder or below it, or the
// file there is, by any name, the file a document is.
bool isGameDocumentAt(const OpenTarget& target);

// Replaces the named document whole (DocumentsFolder::replace). When write()
// or any step fails nothing is left behind, the old file stays as it was, one
// line on the standard error stream names the document and the cause
// ("cannot save <path>: <cause>"), and the result is false.
bool writeDocumentWhole(std::string name, const std::function<bool(FILE*)>& write);
// The bytes write() puts in a file, as writeDocumentWhole would save them;
// "" when no stream can be had.
std::string writtenText(const std::function<bool(FILE*)>& write);
// writeDocumentWhole with these bytes as the whole file.
bool writeDocumentBytes(std::string name, const std::string& bytes);
// How many saves of a document have failed (each told by writeDocumentWhole or
// tellKeptNotSaved) since the process started: a caller that must report a
// lost save compares the count before and after.
int failedDocumentSaves();

// Why a document that did not read is kept as it is and never written.
struct KeptDocument {
    // The errno of the failed open, or of the failed move to "<name>.bad";
    // 0 when the document may be written.
    int cause = 0;
    // True when the file opened and only its move to "<name>.bad" failed.
    bool notMoved = false;
    bool kept() const { return cause != 0; }
};
// For a document that did not read (openError as DocumentsFolder::read gave it):
// one that opened is moved to "<name>.bad". Says why the file must be kept as
// it is and never written, or nothing when it may be written: it is missing,
// or was moved aside.
KeptDocument setAsideUnreadDocument(std::string name, int openError);
// Tells a save of a kept document that is not made, in the line of a failed
// writeDocumentWhole: "cannot save <path>: it did not read and cannot be
// moved to <path>.bad: <cause>" for one that could not be moved aside,
// "cannot save <path>: <cause>" for one that never opened. Returns false.
bool tellKeptNotSaved(std::string name, const KeptDocument& kept);

// Failures injected into writeDocumentWhole, for tests (see WholeFileFaults).
using DocumentWriteFaults = WholeFileFaults;
