#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "deposit/ContactUsUI.h"
#include "deposit/FunctionDefine.h"
#include "deposit/SupportMail.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

using NetWork::SupportMail;

namespace {

constexpr const char* kSupport = "support@dashvale.test";

TEST(SupportMail, BodyAndAddressForAFixedPlayerAndDevice) {
    // All fields are fixed, so the texts can be compared whole. In the address spaces become %20
    // and line ends %0A, while colons and slashes stay as they are.
    const SupportMail::Sender sender{23456, "1.4.2", "Pixel 7", "Android OS 14 / API-34"};
    EXPECT_EQ(SupportMail::Body(sender),
              "ID:23456\nVersion:1.4.2\nModel:Pixel 7\nAndroid OS 14 / API-34\n"
              "------------------------------\nPlease tell us how can we help you:\n");
    EXPECT_EQ(SupportMail::Address(kSupport, sender),
              "mailto:support@dashvale.test?subject=Contact%20us&body="
              "ID:23456%0AVersion:1.4.2%0AModel:Pixel%207%0AAndroid%20OS%2014%20/%20API-34%0A"
              "------------------------------%0APlease%20tell%20us%20how%20can%20we%20help%20you:%0A");
}

// In a mailto address a bare & begins the next field, # begins a fragment and % begins an escape,
// so each must be encoded when it comes from a device name. Other letters are encoded byte by byte
// from UTF-8: Ü becomes %C3%9C.
TEST(SupportMail, DeviceTextsCannotCutTheBodyOrAddHeaders) {
    struct Case {
        const char* model;
        const char* encoded;
    };
    for (const Case& c : {Case{"AT&T #1", "AT%26T%20%231"}, Case{"100% A=B+C", "100%25%20A%3DB%2BC"},
                          Case{"Ürün", "%C3%9Cr%C3%BCn"}, Case{"x&to=a@b.c", "x%26to%3Da@b.c"}}) {
        const std::string address = SupportMail::Address(kSupport, {1, "1", c.model, "OS"});
        // Matching from the label before the model to the line after it proves that nothing was
        // cut off or added.
        EXPECT_NE(address.find(std::string("%0AModel:") + c.encoded + "%0AOS%0A"), std::string::npos)
            << c.model << " → " << address;
    }
}

class ContactUsUITest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("dv-contact-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite").string());
        savedVersion = device().ApplicationVersion();
        device().SetApplicationVersion("1.4.2");
        device().SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        config = engine::GameObject::Create("FunctionDefine")->AddComponent<NetWork::FunctionDefine>();
        config->userId = 23456;
        config->serverEmail = kSupport;
    }
    void TearDown() override {
        device().SetOpener({});
        device().SetApplicationVersion(savedVersion);
        engine::PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir);
        UiFixture::TearDown();
    }
    static engine::Device& device() { return engine::Device::Instance(); }

    // A panel with the contact button in it; `earlier` counts a listener attached before.
    engine::GameObject* ContactPanel(int& earlier) {
        engine::GameObject* panel = Rect("Contact", {40, 100}, {400, 200})->gameObject();
        engine::GameObject* button = Rect("Button", {100, 50}, {200, 100}, panel)->gameObject();
        button->AddComponent<engine::Image>();
        // This listener has to be attached before ContactUsUI is added, since the test checks that
        // the latter clears it.
        button->AddComponent<engine::Button>()->onClick.AddListener([&earlier] { ++earlier; });
        button->AddComponent<NetWork::ContactUsUI>();
        return panel;
    }

    std::filesystem::path dir;
    std::string savedVersion;
    std::vector<std::string> opened;
    NetWork::FunctionDefine* config = nullptr;
};

TEST_F(ContactUsUITest, ATapOpensTheSupportMailThroughTheDeviceAndHidesThePanel) {
    int earlier = 0;
    engine::GameObject* panel = ContactPanel(earlier);
    Tap({240, 200});

    const std::string expected =
        SupportMail::Address(kSupport, {23456, "1.4.2", device().Model(), device().OperatingSystem()});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], expected) << "the opener gets the address as built";
    EXPECT_EQ(
        opened[0].rfind(
            "mailto:support@dashvale.test?subject=Contact%20us&body=ID:23456%0AVersion:1.4.2%0AModel:", 0),
        0u);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(earlier, 0) << "listeners attached before are cleared";
}

TEST_F(ContactUsUITest, WithoutASupportAddressNothingIsOpened) {
    // With no address the tap logs an error and opens nothing, yet the panel closes as usual.
    config->serverEmail.clear();
    LogCapture log;
    int earlier = 0;
    engine::GameObject* panel = ContactPanel(earlier);
    Tap({240, 200});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.HasError("serverEmail"));
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
