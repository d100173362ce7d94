#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {
constexpr int kRows = 50;
constexpr int kColumns = 11;
constexpr float kCellRadius = 0.25f;
constexpr float kShotRadius = 0.2f;

// Records every trigger contact of its object, and checks what the world looks like then.
class ContactRecorder : public Component {
 public:
  void OnTriggerEnter(SceneObject& other) override {
    names.push_back(other.name());
    tags.push_back(other.tag());
    const Vec2 self = transform().position().xy();
    distances.push_back(Vec2::Distance(self, other.transform().position().xy()));
    if (auto* body = object().GetComponent<Rigidbody>()) {
      poseWrittenBeforeDelivery = poseWrittenBeforeDelivery && body->position() == self;
    }
  }
  std::vector<std::string> names;
  std::vector<std::string> tags;
  std::vector<float> distances;
  bool poseWrittenBeforeDelivery = true;
};

// On its first contact, switches off the collider of a cell further along the shot's path, as a
// cleared ball does; that changes the physics world, which is allowed only after the step.
class DisableOnFirstContact : public Component {
 public:
  void OnTriggerEnter(SceneObject& /*other*/) override {
    if (target && !done) target->enabled(false);
    done = true;
  }
  Collider* target = nullptr;
  bool done = false;
};

class BoardMover : public Component {
 public:
  void Update() override { transform().Translate({0, -3 * Time::deltaTime(), 0}); }
};

std::string CellName(int row, int column) {
  return "cell " + std::to_string(row) + " " + std::to_string(column);
}

Vec3 CellLocalPosition(int row, int column) {
  return {0.5f * column - 2.5f + (row % 2 ? 0.25f : 0), -0.45f * row - 0.3f, 0};
}

class BoardTriggerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    board = &SceneObject::Create("board");
    board->transform().position({0, 25, 0});
    board->AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
    board->AddComponent<BoardMover>();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        SceneObject& cell = SceneObject::Create(CellName(row, column), board);
        cell.tag("Ball");
        cell.transform().localPosition(CellLocalPosition(row, column));
        auto& collider = cell.AddComponent<CircleCollider>();
        collider.radius(kCellRadius);
        collider.isTrigger(true);
        cells[cell.name()] = &cell.AddComponent<ContactRecorder>();
      }
    }
    shot = &SceneObject::Create("shot");
    auto& body = shot->AddComponent<Rigidbody>();
    body.gravityScale(0);
    body.interpolate(true);
    auto& collider = shot->AddComponent<CircleCollider>();
    collider.radius(kShotRadius);
    collider.isTrigger(true);
    shotContacts = &shot->AddComponent<ContactRecorder>();
    disabler = &shot->AddComponent<DisableOnFirstContact>();
  }

  Collider* CellCollider(int row, int column) {
    return SceneObject::Find(CellName(row, column))->GetComponent<Collider>();
  }

  SceneObject* board = nullptr;
  SceneObject* shot = nullptr;
  std::map<std::string, ContactRecorder*> cells;
  ContactRecorder* shotContacts = nullptr;
  DisableOnFirstContact* disabler = nullptr;
};

TEST_F(BoardTriggerTest, ShotThroughMovingBoardMeetsEachTouchedCellOnceAfterTheStep) {
  CellCollider(40, 5)->enabled(false);
  Collider* disabledInFlight = CellCollider(46, 5);
  disabler->target = disabledInFlight;
  Step();
  shot->GetComponent<Rigidbody>()->velocity({0, 15});
  Step(120);
  ASSERT_GT(shot->transform().position().y, board->transform().position().y + 1);

  // The shot's path (x = 0) touches every cell whose centre is nearer than both radii.
  int expectedShotContacts = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const bool disabled = (row == 40 || row == 46) && column == 5;
      const bool touched = std::abs(CellLocalPosition(row, column).x) < kCellRadius + kShotRadius;
      const int expected = touched && !disabled ? 1 : 0;
      expectedShotContacts += expected;
      const ContactRecorder& cell = *cells[CellName(row, column)];
      ASSERT_EQ(static_cast<int>(cell.names.size()), expected) << CellName(row, column);
      if (expected) {
        EXPECT_EQ(cell.names.front(), "shot");
      }
    }
  }
  EXPECT_EQ(expectedShotContacts, 73);
  ASSERT_EQ(static_cast<int>(shotContacts->names.size()), expectedShotContacts);
  EXPECT_EQ(shotContacts->tags.front(), "Ball");
  EXPECT_EQ(shotContacts->names.front().rfind("cell 49 ", 0), 0u) << shotContacts->names.front();
  for (size_t i = 0; i < shotContacts->tags.size(); ++i) {
    EXPECT_EQ(shotContacts->tags[i], "Ball");
    // Contacts happen where the moved board really is: within one step of touching.
    EXPECT_LT(shotContacts->distances[i], kCellRadius + kShotRadius + 0.4f);
  }
  EXPECT_TRUE(shotContacts->poseWrittenBeforeDelivery);

  // The collider switched off by the handler has really left the physics world.
  const Vec2 gone = disabledInFlight->transform().position().xy();
  for (Collider* found : Physics::OverlapPoint(gone)) EXPECT_NE(found, disabledInFlight);
}

TEST_F(BoardTriggerTest, ContactsSkipObjectsDestroyedByAnEarlierHandler) {
  // The two lowest cells on the path are entered in the same step; the first contact's handler
  // destroys the shot, so the second contact is delivered to neither side.
  class DestroyOnContact : public Component {
   public:
    void OnTriggerEnter(SceneObject& /*other*/) override {
      ++*contacts;
      SceneObject::Destroy(object());
    }
    int* contacts = nullptr;
  };
  int shotContactCount = 0;
  shot->AddComponent<DestroyOnContact>().contacts = &shotContactCount;
  Step();
  shot->GetComponent<Rigidbody>()->velocity({0, 15});
  Step(20);
  EXPECT_EQ(shotContactCount, 1);
  EXPECT_EQ(cells[CellName(49, 4)]->names.size() + cells[CellName(49, 5)]->names.size(), 1u);
}
// A trigger that stood still for steps and is then carried into a falling ball's path by the
// object above it (no body of its own) meets the ball.
using MovedTriggerTest = EngineTest;

TEST_F(MovedTriggerTest, ATriggerMovedByItsParentStillMeetsTheBall) {
  SceneObject& holder = SceneObject::Create("holder");
  holder.transform().position({5, 0, 0});
  SceneObject& gate = SceneObject::Create("gate", &holder);
  auto& gateCollider = gate.AddComponent<BoxCollider>();
  gateCollider.size({2, 0.2f});
  gateCollider.isTrigger(true);
  SceneObject& ball = SceneObject::Create("ball");
  ball.transform().position({0, 2, 0});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<CircleCollider>().radius(0.2f);
  auto& contacts = ball.AddComponent<ContactRecorder>();
  Step(6);
  ASSERT_TRUE(contacts.names.empty());
  holder.transform().position({0, 0, 0});
  Step(60);
  EXPECT_EQ(contacts.names, std::vector<std::string>{"gate"});
}
}  // namespace
