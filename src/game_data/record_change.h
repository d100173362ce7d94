#pragma once
// Changes the save record as one step, so a purchase or a payout is never half-done: the change is
// made on a copy, which becomes the record only once it is on disk. When it cannot be saved the
// record stays as it was (and as it is on disk), the store is set back to it, and the log says so.

#include <functional>
#include <string>

struct DataSaveModule;

// False (logged with `what`) when there is no record or the changed record could not be saved.
bool SaveRecordChange(const std::string& what, const std::function<void(DataSaveModule&)>& change);

// A result the player has earned (a won level, a best score) is theirs whether or not it can be
// saved now: the change is made on the record and saved; when saving is off it stays in memory
// (logged with `what`) and goes to disk with the next save that works. False when it was not
// saved now (or there is no record).
bool KeepRecordChange(const std::string& what, const std::function<void(DataSaveModule&)>& change);
