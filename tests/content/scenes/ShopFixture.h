#pragma once
#include <string>

#include "GameFixture.h"
#include "deposit/DepositInfoUI.h"
#include "deposit/FunctionDefine.h"
#include "engine/ui/Text.h"
#include "meta/PageShopItems.h"

namespace scenetest {

// The real game on the menu with the shop a tap away. The money side's scene singletons are
// made here when the scene does not bring them (the deposit dialog is hidden until shown).
class ShopFixture : public GameFixture {
  protected:
    static constexpr const char* kShop = "Pages/containShopItem/";

    void LaunchShop() {
        LaunchToMenu();
        if (HasFatalFailure()) return;
        if (!NetWork::FunctionDefine::Instance)
            engine::GameObject::Create("PaymentConfig")->AddComponent<NetWork::FunctionDefine>();
        if (!NetWork::DepositInfoUI::Instance) {
            engine::GameObject* dialog = engine::GameObject::Create("DepositStandIn");
            dialog->AddComponent<NetWork::DepositInfoUI>();
            dialog->SetActive(false);
        }
        Step();
    }
    void OpenShop() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonShop"));
        Step();
    }
    engine::GameObject* Shop(const std::string& path) { return Ui(kShop + path); }
    std::string Text(const std::string& path) {
        engine::GameObject* object = Shop(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no label " + path + ">";
    }
    Korvane::Dashvale::PageShopItems* Page() {
        return Shop("MainCamera")->GetComponent<Korvane::Dashvale::PageShopItems>();
    }
};

}  // namespace scenetest
