#pragma once
// Every template of the play scene, one function each. Templates are factories: each copy is a
// fresh object tree with its pictures, physics and components set up.

#include "platform/core/template.h"

namespace play_templates {

// The board and the shooter.
Template BoardBall();  // a board cell: collider tagged "Ball", child picture, all its effects
Template ShotBall();   // the ball the player shoots
Template AimDot();
Template SwapEffect();   // a ball sliding between the next-ball slot and the shooter
Template FallingBall();  // a dropped ball, tagged "DropBall", that the jars take
Template EndlessDragon();

// Effects of the balls.
Template FanEffect();
Template ClearBurst();
Template GroupBurst();  // one burst per cleared group, sized by the group when it is made
Template Bomb();
Template Lightning();
Template Uncover();
Template ScoreNumber();
Template DragonFigure();
Template StarMarker();
Template PowerGlow();

// Mission targets flying to the mission icon (tagged "TargetEffect"), and the flying star.
Template TargetStar();
Template TargetBird();
Template TargetDragon();
Template FlyingStar();
Template StarBurst();  // at each star the result popup shows (real time)

}  // namespace play_templates
