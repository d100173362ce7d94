#pragma once
// The bomb blast and the lightning, which a ball sets off on the board and a shot sets off where
// it lands. The landing form names the landing cell; the board form has none. Each acts once:
// a ball already set off (isActivatedSpecialEffect, cleared when the cell gets a new kind) is not
// set off again.

class Ball;
class Template;

struct BlastSource {
  const Template& effect;   // the explosion or lightning picture to show
  Ball* landing = nullptr;  // the landing cell of the shot, or nullptr on the board
};

// Clears every cell within two steps of `bomb`, except what shields shelter and protected kinds.
void BombBlast(Ball& bomb, const BlastSource& source);
// Drops the lightning ball's row and every row below it, and sets the row above off.
void Lightning(Ball& bolt, const BlastSource& source);
