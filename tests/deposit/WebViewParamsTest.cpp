#include <gtest/gtest.h>

#include "deposit/WebViewParams.h"
#include "net/HelperFuncs.h"

namespace NetWork {
namespace {

JavaScript Script(std::string fragment, std::string script) {
    JavaScript js;
    js.sub_string = std::move(fragment);
    js.script = std::move(script);
    return js;
}

TEST(WebViewParams, EndMarksMatchByFragmentAndEmptyOnesNeverMatch) {
    WebViewParams params;
    EXPECT_FALSE(params.CheckChargeEnd("https://pay.example/done")) << "no marks at all";
    params.sub_string = std::vector<std::string>{"", "/done/paid", "/done/cancel"};
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"https://pay.example/checkout?order=1", false},
        {"https://pay.example/done/paid?order=1", true},
        {"https://pay.example/done/cancelled", true},
    };
    for (const auto& [address, ended] : cases) EXPECT_EQ(params.CheckChargeEnd(address), ended) << address;
    params.sub_string = std::vector<std::string>{""};
    EXPECT_FALSE(params.CheckChargeEnd("https://pay.example/anything")) << "an empty mark matches nothing";
}

TEST(WebViewParams, ScriptsAreDecodedInPlaceAndBrokenOrEmptyOnesDropped) {
    WebViewParams params;
    EXPECT_EQ(params.CheckEvaluateJavaScript("https://pay.example/checkout"), "");
    EXPECT_EQ(params.JavaScriptsToString(), "");
    params.javascripts = std::vector<JavaScript>{
        Script("", HelperFuncs::StringToBase64String("function all(){wrong();}")),
        Script("/checkout", HelperFuncs::StringToBase64String("function all(){pay();}")),
        Script("/verify", "not base64 at all!"),
        Script("/other", ""),
    };
    params.DeBase64JS();
    ASSERT_EQ(params.javascripts->size(), 2u) << "the broken and the empty script are dropped";
    EXPECT_EQ(params.CheckEvaluateJavaScript("https://pay.example/checkout?o=1"), "function all(){pay();}")
        << "an entry with an empty fragment never matches";
    EXPECT_EQ(params.CheckEvaluateJavaScript("https://pay.example/verify"), "");
    EXPECT_EQ(
        params.JavaScriptsToString(),
        " <size=36><color=#ff0000ff>sub_string=</color></size>\nscript=function all(){wrong();}\n"
        " <size=36><color=#ff0000ff>sub_string=/checkout</color></size>\nscript=function all(){pay();}\n");
}

}  // namespace
}  // namespace NetWork
