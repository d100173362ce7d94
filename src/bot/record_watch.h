#pragma once
// The monkey's watch on the save record: coins, boosters, stars, best scores and levelMax move
// only by a game move, by the amount the game pays or charges: a win (once per level played), a
// booster bought in the shop, the extra shots of the out-of-shots offer, a booster used, a
// rewarded video watched, a new endless best. Nothing is ever negative, levelMax and stars never
// go down, and the store holds the record that is in memory once it has been saved.

#include <cstdint>
#include <optional>
#include <string>

#include "game_data/data_save_module.h"
#include "platform/base/handle.h"

class LevelControl;

class RecordWatch {
 public:
  // What the game shows around a change of the record, read each frame.
  struct Moment {
    int level = 0;  // the level being played
    bool endless = false;
    bool won = false;        // the result popup shows a won level
    bool shopOpen = false;   // the booster shop
    bool offerOpen = false;  // the out-of-shots offer
    bool inPlay = false;
    int rewardsOwed = 0;  // rewarded videos shown and not paid yet
    int levelStarts = 0;  // play scenes loaded so far
  };

  // The move that explains the change from `before` to `after`, or nothing when none does.
  static std::optional<std::string> Explain(const DataSaveModule& before,
                                            const DataSaveModule& after, const Moment& moment);
  // A value that may never be: a negative count, or levelMax and stars going down.
  static std::optional<std::string> Impossible(const DataSaveModule& before,
                                               const DataSaveModule& after);

  // What is wrong with the record after the frame just run, if anything.
  std::optional<std::string> AfterFrame();
  int64_t moves() const { return moves_; }
  int64_t wins() const { return wins_; }

 private:
  Moment Now();
  std::optional<DataSaveModule> last_;
  int winPaidAt_ = -1;  // the level start whose win was paid
  int rewardsOwed_ = 0;
  bool rewardCardShown_ = false;
  int levelStarts_ = 0;
  Handle<LevelControl> lastLevel_;
  std::string lastStored_;
  int64_t moves_ = 0;
  int64_t wins_ = 0;
};
