/*
 * Checks a promotion item from its waiting state to the opened store address, with pictures served
 * by the local test server. Init puts the item into its waiting state, LoadItem starts the
 * download, and the tests step the engine until the answer has changed the item. Clicks end in a
 * URL opener that only records the address.
 */
#include "services/web/cross_promotion_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/web_request_fixture.h"

namespace {
class CrossPromotionItemTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    SceneObject& root = SceneObject::Create("CrossPromo");
    item = &root.AddComponent<CrossPromotionItem>();
    item->img = &SceneObject::Create("Img", &root).AddComponent<Image>();
    item->bigButton = &SceneObject::Create("BigButton", &root).AddComponent<Button>();
    item->loadingObj = SceneObject::Create("Loading", &root);
    item->downloadButton = SceneObject::Create("Download", &root);
    item->Init();
    // The opener captures this fixture, so TearDown removes it before the fixture is destroyed.
    Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    Device::SetUrlOpener(nullptr);
    WebRequestTest::TearDown();
  }

  CrossPromotionItem* item = nullptr;
  std::vector<std::string> opened;
};

TEST_F(CrossPromotionItemTest, WaitsWithATurningIndicatorThenShowsThePictureOnAnActiveButton) {
  EXPECT_FALSE(item->bigButton->interactable());
  EXPECT_TRUE(item->loadingObj->activeSelf());
  EXPECT_FALSE(item->downloadButton->activeSelf());
  Step(30);
  // 30 frames are half a second, and -60 degrees per second gives -30.
  EXPECT_NEAR(item->loadingObj->transform().rotation(), -30, 0.01f) << "-60 degrees per second";
  item->LoadItem({"https://store.example/app", server.Url("/good.png")});
  StepUntil([&] { return item->loaded; });
  ASSERT_TRUE(item->loaded);
  ASSERT_NE(item->img->sprite(), nullptr);
  EXPECT_EQ(item->img->sprite()->imageSize(), (Vec2{3, 2}));
  EXPECT_TRUE(item->bigButton->interactable());
  EXPECT_TRUE(item->downloadButton->activeSelf());
  EXPECT_FALSE(item->loadingObj->activeSelf());
  item->OnClick();
  // The click opens the store address, the first field of the item, and not the address of the
  // picture.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/app"}));
}

TEST_F(CrossPromotionItemTest, AFailedPictureStillEndsTheWaitWithNoPicture) {
  item->LoadItem({"https://store.example/app", server.Url("/garbage.png")});
  StepUntil([&] { return item->loaded; });
  EXPECT_TRUE(item->loaded);
  EXPECT_EQ(item->img->sprite(), nullptr);
  // The button becomes usable even without a picture, so a failed download does not leave the item
  // waiting for good.
  EXPECT_TRUE(item->bigButton->interactable());
  EXPECT_TRUE(Logged("not a PNG or JPEG picture - " + server.Url("/garbage.png")));
}

TEST_F(CrossPromotionItemTest, AnAnswerForAnItemWhoseScreenIsGoneIsDroppedSafely) {
  item->LoadItem({"https://store.example/app", server.Url("/good.png")});
  world().Destroy(item->object());
  Step();
  // The item is destroyed by now and its loaded flag must not be read, so the wait watches the
  // client's open requests instead. The single request at the server shows that the download did
  // go out.
  StepUntil([&] { return client().inFlight() == 0; });
  EXPECT_EQ(client().inFlight(), 0);
  EXPECT_EQ(server.RequestsFor("/good.png"), 1);
}
}  // namespace
