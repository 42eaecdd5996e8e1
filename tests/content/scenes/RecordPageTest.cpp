/*
 * Ends a run one point above the best score and follows the record page from the saved score
 * through the count-up to the way out. The box count decides where that leads: with none the
 * results open, with some the box page opens first and the results are named as the page after it.
 * The cases share one launch, so each sets up its own run and puts the menu page back at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

// The new-record page in the real game, opened by the end of a run that beat the best score.
class RecordPage : public scenetest::GameFixture {
  protected:
    // A missing object or label comes back as text holding its path, so a failed comparison names
    // what was not found.
    std::string Text(const std::string& path) {
        engine::GameObject* object = Ui("Pages/containHighScore/" + path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no label " + path + ">";
    }
    // The best is put back to 1000 for every case: once a case has recorded 1001, the same score
    // would only equal it, and that is no record.
    void EndRecordRun(int boxes) {
        Modules::totalScore = 1000.0f;
        Modules::totalMysteryBox = boxes;
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = 1001.0f;
        Modules::coinPlayer = 40;
        Modules::HandleGameOver();
    }
};

TEST_F(RecordPage, TheBestScoreCountsUpAndATapLeavesForTheResultsOrTheBoxes) {
    struct Case {
        int boxes;
        bool tapKey;  // the back key instead of a tap
        Modules::SceneRef* next;
    };
    // The table holds pointers to the page references because it is built before the launch; they
    // are followed only once the pages exist.
    const Case cases[] = {{0, false, &Modules::containAchievement},
                          {2, false, &Modules::containOpenBox},
                          {0, true, &Modules::containAchievement}};
    LaunchToMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        EndRecordRun(c.boxes);
        ASSERT_TRUE(Modules::containHighScore->activeSelf());
        EXPECT_EQ(SaveLoadData::LoadData("SaveScore", true), "1001");
        EXPECT_EQ(Text("TitleHighScore"), "NEW HIGH SCORE");
        Step();
        EXPECT_NE(Text("ScorePlate/HighScore"), "1001") << "it counts up";
        Wait(2.0f);
        EXPECT_EQ(Text("ScorePlate/HighScore"), "1001");
        if (c.tapKey)
            PressKey(engine::KeyCode::Escape);
        else
            Tap(Ui("Pages/containHighScore/ButtonTapToContinue"));
        EXPECT_FALSE(Modules::containHighScore->activeSelf());
        EXPECT_TRUE((*c.next)->activeSelf());
        if (c.boxes > 0) {
            EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
        }
        (*c.next)->SetActive(false);
        Modules::containMainGame->SetActive(true);
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
