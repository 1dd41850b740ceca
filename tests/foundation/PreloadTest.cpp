/*
 * Checks that a Preload component holds the Boot scene until the services are initialized, and
 * then moves on to the Game scene.
 */
#include "foundation/Preload.h"
#include "services/ZephraTavik.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using PreloadTest = EngineTest;

TEST_F(PreloadTest, WaitsForTheServicesTheFirstTimeOnly) {
    Write("scenes/Boot.yaml", "Preload: {}");
    Write("scenes/Game.yaml", "name: Game");
    BootWith<Preload>();
    Scenes::Load("Boot");
    Frames(3);
    EXPECT_EQ(m_Engine->GetScene().Name(), "Boot");

    ZephraTavik::Initialize({});
    Frames(1);
    EXPECT_EQ(m_Engine->GetScene().Name(), "Game");

    // The services stay initialized from above, so a single frame is enough to leave Boot.
    Scenes::Load("Boot");
    Frames(1);
    EXPECT_EQ(m_Engine->GetScene().Name(), "Game");
}

}  // namespace
}  // namespace brindlemar
