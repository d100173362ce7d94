#pragma once
// Where the platform keeps written files in memory first (a browser: the data folder is copied
// to IndexedDB asynchronously), Persist starts copying what is written now; the copy is durable
// once it completes, a moment later. Elsewhere files are on disk already and it does nothing.

namespace saved_files {
void Persist();
}  // namespace saved_files
