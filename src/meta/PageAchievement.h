#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "meta/ScoreBoardRows.h"
#include "meta/ScoreFetch.h"

namespace Korvane::Dashvale {

class CountUpLabel;

// The results page, on the "MainCamera" child of its container. After a run it shows the
// run's score and coins with a one-time offer to double the coins through a rewarded video;
// opened from the menus it shows the best score and the balance with the offer switched off.
// Four tabs (friends, country, world, multiplayer) show one score board at a time; Play,
// Home (also the back key) and Shop leave the page.
// Each opening posts the best score to the score service (PostScore), then, once it is
// posted, asks for the country, world and multiplayer boards (PostScoreWorld) and builds each
// from its answer, with the players' pictures downloaded into the rows. The friends board has no
// data source and stays on its loading panel. Leaving the page stops every request and
// scheduled call: an answer that arrives later builds nothing.
class PageAchievement : public engine::Component {
  public:
    // A label the page fills in the current language: the text of `key`, or `text` when set.
    struct PageText {
        engine::Ref<engine::Text> label;
        std::string key;
    };

    PageAchievement();
    PageAchievement(const PageAchievement&) = default;

    // The page's container (Modules::containAchievement when unset) and the dialog layer,
    // which keeps the back key while one of its dialogs is shown.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> dialogLayer;

    engine::Ref<engine::Text> textKey, textCoin;
    engine::Ref<CountUpLabel> textHighScore, textHighCoin;
    engine::Ref<engine::Image> fbAvatar;
    engine::Ref<engine::Text> fbName, fbScore, fbIndex;

    engine::Ref<engine::Button> doubleCoin;
    engine::Ref<engine::Image> doubleCoinFace;
    engine::Ref<engine::Text> textDoubleCoin;
    glm::vec4 colorBlinkCoinA{1.0f}, colorBlinkCoinB{1.0f}, colorBlinkTextA{1.0f}, colorBlinkTextB{1.0f};

    // The tab pages in tab order (friends, country, world, multiplayer), their loading panels
    // and the tabs' faces and labels, lit for the shown page.
    engine::Ref<engine::GameObject> parentListFriend, parentListCountry, parentListWorld,
        parentListMultiplayer;
    engine::Ref<engine::GameObject> panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;
    engine::Ref<engine::GameObject> panelFBLogin;

    // Board templates (each with a child "Content" holding the row template "Item"), the boards
    // built from them under their tab pages, and the pictures of each built board's rows.
    engine::Ref<engine::GameObject> listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
    engine::Ref<engine::GameObject> panelTopCountry, panelTopWorld, panelTopMultiplayer;
    std::vector<engine::Sprite> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
    // The score has been posted (or cannot be: the device has no identifier).
    bool statusPost = false;
    static constexpr const char* kScoreTable = "useFenwold";
    static constexpr const char* kBoardLimit = "30";
    static constexpr float kRetrySeconds = 1.0f;
    struct Tab {
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> label;
    };
    std::vector<Tab> listTabs;
    glm::vec4 colorTabOn{1.0f}, colorTabOff{1.0f}, colorTabTextOn{1.0f}, colorTabTextOff{1.0f};

    // Replaces the character shown on the page (its mainCharacter) as the page opens: dazed
    // after a run, idling otherwise. Set by the page's builder, which owns the models.
    std::function<void(bool afterRun)> onCharacter;

    // Captions; textNoteBonus is composed from two keys around the bonus figure.
    std::vector<PageText> listTexts;
    engine::Ref<engine::Text> textNoteBonus;

    static constexpr const char* kTextWait = "Please Wait!";
    static constexpr const char* kTextDoubled = "Double Coins";
    static constexpr float kBlinkSeconds = 0.5f;

    // The results page that `object` belongs to, else the one of Modules::containAchievement.
    static PageAchievement* Find(engine::GameObject* object);

    void Update() override;
    void OnDisable() override;

    void CallStart();
    void ChangeAllLanguage();
    void DoubleCoins();
    void CallReward(bool obj);
    void BlinkDoubleCoin();
    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonLoginFacebook();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();

    void PostScore();
    void PostScoreWorld();
    void GetScoreCountry();
    void GetScore();
    void GetDataMultiplayer();
    void LoadImageCountry(const std::string& url, int index, engine::Image* avatar);
    void LoadImageWorld(const std::string& url, int index, engine::Image* avatar);
    void LoadImageMultiplayer(const std::string& url, int index, engine::Image* avatar);
    // The friends board has no data source.
    void PostScoreFacebook() {}
    void GetScoreFacebook() {}
    void GetBoardScoreFacebook() {}

    enum class Board { country, world, multiplayer };
    // The rows of a built board; empty while it shows its loading panel.
    std::vector<ScoreBoardRows::Row> BoardRows(Board board) const;

    // Whether the double-coins offer of this opening can still be taken.
    bool offerOpen() const { return offerOpen_; }

  private:
    engine::GameObject* Container() const;
    bool Shown() const;
    void ShowTab(engine::GameObject* page);
    void PaintDoubleCoin(glm::vec4 face, glm::vec4 text);
    void LeaveToMenu();

    struct BoardParts {
        const std::string& link;
        engine::Ref<engine::GameObject>& boardTemplate;
        engine::Ref<engine::GameObject>& parent;
        engine::Ref<engine::GameObject>& built;
        engine::Ref<engine::GameObject>& loading;
        std::vector<engine::Sprite>& avatars;
        std::vector<ScoreBoardRows::Row>& rows;
    };
    BoardParts Parts(Board board);
    void ShowLoading(Board board, bool shown);
    void RequestBoard(Board board);
    // The requests run as coroutines; what they do with an answer is plain code.
    engine::Task PostScoreTask();
    engine::Task BuildBoard(Board board);
    engine::Task LoadImage(Board board, std::string url, int index, engine::Ref<engine::Image> avatar);
    static ScoreFetch::Fields PostFields(const std::string& idUser);
    static ScoreFetch::Fields BoardFields(Board board);
    void TakePostAnswer(const std::string& answer);
    void TakeBoardAnswer(Board board, const std::string& answer);
    void ShowPicture(Board board, int index, engine::Image* avatar, const std::string& bytes);

    bool offerOpen_ = false;
    std::vector<ScoreBoardRows::Row> rowsCountry_, rowsWorld_, rowsMultiplayer_;
};

}  // namespace Korvane::Dashvale
