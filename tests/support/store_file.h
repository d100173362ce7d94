#pragma once
// Reads the store's database file through a connection of its own, read-only, as another process
// would after a crash: it sees exactly what has been committed to the file, nothing of what the
// game's own connection still holds in memory or in an open transaction.

#include <optional>
#include <string>

namespace store_file {
// The committed value of `key`, or nullopt when the file holds none (or cannot be read).
std::optional<std::string> CommittedValue(const std::string& databaseFile, const std::string& key);
// The journal mode recorded in the file ("wal" once the store has switched it).
std::string JournalMode(const std::string& databaseFile);
}  // namespace store_file
