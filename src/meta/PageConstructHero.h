#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The character page, on the "MainCamera" child of Modules::containHeroConstruct: two tabs
// (characters, hoverboards), each with the chosen item turning in the showcase, its
// description, its buy / select button and a scrolling list of every item, and the counters
// and Home / Rank / Play of the shop page.
//
// The models live on a stage of their own in the world, drawn by the page's camera over the
// whole screen while the page is shown: the interface leaves holes where the showcase and the
// list's thumbnails are, and each frame the page puts every model where its hole is on the
// screen. Prices come from the lists (Modules::listHeroUse / listSkisUse), never from a label.
class PageConstructHero : public engine::Component {
  public:
    using BuildModel =
        std::function<engine::GameObject*(const std::string& code, engine::GameObject* parent)>;
    enum Shelf { heroes = 0, boards = 1 };
    static constexpr float kErrorSeconds = 1.0f;

    // What one tab has: its panel, list, button and showcase, and how its models are made.
    struct ShelfParts {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::RectTransform> content;   // the list's content, entries left to right
        engine::Ref<engine::GameObject> itemTemp;     // an entry: Button, "Frame", "Thumb", "Price"
        engine::Ref<engine::RectTransform> showcase;  // where the chosen model shows
        engine::Ref<engine::Text> textBuy, textInfo;
        engine::Ref<engine::Image> faceBuy, iconSale;
        glm::vec4 colorBuyText{1.0f};             // the button's normal text colour
        engine::Ref<engine::GameObject> coinBuy;  // the coin beside a price
        engine::Ref<engine::Image> tabFace;
        engine::Ref<engine::Text> tabLabel;
        BuildModel buildShow, buildThumb;
        // The models' size (a character's height, a board's length), whether their origin is at
        // their feet, and their turn in the showcase and in the list.
        float modelSize = 1.8f;
        bool standing = true;
        glm::vec3 angleShow{0.0f, 180.0f, 0.0f};
        float leanShow = 0.0f;                     // degrees about the camera's axis, after angleShow
        float fillShow = 0.9f, fillThumb = 0.85f;  // how much of its hole a model fills
        float entryWidth = 100.0f, entrySpacing = 10.0f;
        // Filled when the list is built: the content's position that brings each entry into view.
        std::vector<float> valueScroll;
    };

    PageConstructHero();
    PageConstructHero(const PageConstructHero&) = default;

    engine::Ref<engine::GameObject> container, dialogLayer;
    engine::Ref<engine::Text> textCoin, textKey, textHighScore, textTitle;
    // The stage the models stand on, its camera (off while the page is hidden) and the distance
    // from the camera at which the models stand.
    engine::Ref<engine::GameObject> stage;
    engine::Ref<engine::Camera> showCamera;
    float stageDistance = 6.0f;
    ShelfParts listShelf[2];
    glm::vec4 colorTabOn{1.0f}, colorTabOff{1.0f}, colorTabTextOn{1.0f}, colorTabTextOff{1.0f};
    glm::vec4 colorError{1.0f, 0.25f, 0.22f, 1.0f};
    glm::vec4 colorFrameOn{1.0f}, colorFrameOff{1.0f};
    std::vector<std::string> listTextKeys;  // labels that only follow the language
    std::vector<engine::Ref<engine::Text>> listTextLabels;

    std::string codeHeroChoose = "001", codeSkisChoose = "001";
    engine::Ref<engine::GameObject> heroChooseShow, skisChooseShow;
    int indexChooseHero = 0, indexChooseSkis = 0;
    bool mesLoadListHero = false, mesLoadListSkis = false;
    int runLoadListHero = 0, runLoadListSkis = 0;
    bool showErrorHero = false, showErrorSkis = false;
    Shelf shelfShown = heroes;

    void CallStart();
    void ChangeAllLanguage();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void ShowMessageErrorHero(const std::string& textError);
    void ShowMessageErrorSkis(const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void LoadListHero();
    void LoadListSkis();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // The text of a shelf's buy button for `code`: "SELECTED", "UNLOCKED" or the price.
    static std::string ButtonText(Shelf shelf, const std::string& code);

  private:
    struct Thumb {
        engine::Ref<engine::RectTransform> hole;
        engine::Ref<engine::GameObject> model;
        engine::Ref<engine::Image> frame;
        engine::Ref<engine::Text> price;
        std::string code;
    };
    struct Live {
        std::vector<Thumb> thumbs[2];
        float errorLeft[2] = {0.0f, 0.0f};
    };

    void RefreshLanguage();
    void ShowShelf(Shelf shelf, bool playAudio);
    void LoadList(Shelf shelf);
    void AddEntry(Shelf shelf, int index);
    void FinishList(Shelf shelf);
    void LoadChoose(Shelf shelf);
    void ChooseEntry(Shelf shelf, const std::string& code);
    void BuyOrSelect(Shelf shelf);
    void ShowError(Shelf shelf, const std::string& text);
    void ResetError(Shelf shelf);
    void RefreshButton(Shelf shelf);
    void RefreshEntries(Shelf shelf);
    void RefreshCounters();
    void Place(engine::GameObject* model, const engine::RectTransform& hole, const ShelfParts& parts,
               float fill, bool showcase) const;
    engine::GameObject* Container() const;
    std::string& Choose(Shelf shelf) { return shelf == heroes ? codeHeroChoose : codeSkisChoose; }
    int ItemCount(Shelf shelf) const;
    std::string CodeAt(Shelf shelf, int index) const;

    engine::ResetOnCopy<Live> live_;
};

}  // namespace Korvane::Dashvale
