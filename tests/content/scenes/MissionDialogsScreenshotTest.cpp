#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MissionServiceFixture.h"
#include "ShotFixture.h"

namespace Korvane::Dashvale {
namespace {

// Both dialogs with a record and with their empty text, in English and in Arabic (right to
// left), drawn offscreen and kept in the build folder's "screenshots".
class MissionDialogsScreenshots : public scenetest::ShotFixture {
  protected:
    void SetUp() override {
        ShotFixture::SetUp();
        if (IsSkipped()) return;
        service = std::make_unique<scenetest::MissionService>();
        ASSERT_TRUE(service->started);
    }
    void TearDown() override {
        ShotFixture::TearDown();
        service.reset();
    }
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = ShotFixture::HostOptions();
        options.embeddedBackend = false;  // its start would point the links at itself
        return options;
    }
    // Opens a dialog from the menu, waits for its fetch and its opening, shoots it, closes it.
    template <class Dialog>
    Dialog* ShootDialog(const char* button, const char* box, const std::string& name) {
        Tap(Ui(std::string("Pages/containMainGame/MenuLayer/") + button));
        scenetest::MissionService::AwaitAnswer(*host);
        Wait(0.6f);
        auto* dialog = Ui(std::string("Dialogs/") + box)->GetComponent<Dialog>();
        Shoot(name);
        EXPECT_GT(Ink(dialog->textTitle.get()), 0) << name;
        EXPECT_GT(Ink(dialog->textApplyCancel.get()), 0) << name;
        Tap(dialog->gameObject()->FindChild("Panel/ButtonClose"));
        Wait(0.8f);
        return dialog;
    }
    std::unique_ptr<scenetest::MissionService> service;
};

TEST_F(MissionDialogsScreenshots, BothDialogsWithARecordAndEmptyInEnglishAndArabic) {
    LaunchToMenu();
    for (auto [language, code] : {std::pair{0, "en"}, std::pair{6, "sa"}}) {
        SCOPED_TRACE(code);
        Modules::indexLanguage = language;
        Modules::dataMissionsUse.clear();
        Modules::dataChallengeUse.clear();
        Modules::autoGetMissions = Modules::autoGetChallenge = false;
        service->ServeMission("a;b;2;5;0;250");
        service->ServeChallenge("a;b;RUN;1;2,5");
        auto* missions = ShootDialog<MissionsController>("ButtonMissions", "missionsBox",
                                                         std::string("missions-record-") + code);
        EXPECT_GT(Ink(missions->numResult.get()), 0);
        // Read in the language's direction: the item to collect first, then the reward.
        const float item = missions->iconRequire->rectTransform()->screenRect().x;
        const float reward = missions->iconResult->rectTransform()->screenRect().x;
        EXPECT_EQ(item < reward, language == 0);
        auto* challenge = ShootDialog<ChallengeController>("ButtonChallenge", "challengeBox",
                                                           std::string("challenge-record-") + code);
        EXPECT_GT(Ink(challenge->textValueText.get()), 0);

        service->ServeMission("null");
        service->ServeChallenge("null");
        missions = ShootDialog<MissionsController>("ButtonMissions", "missionsBox",
                                                   std::string("missions-empty-") + code);
        EXPECT_GT(Ink(missions->textNoContent.get()), 0);
        challenge = ShootDialog<ChallengeController>("ButtonChallenge", "challengeBox",
                                                     std::string("challenge-empty-") + code);
        EXPECT_GT(Ink(challenge->textNoContent.get()), 0);
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
