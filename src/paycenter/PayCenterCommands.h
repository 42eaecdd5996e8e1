#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace NetWorkPayC {

// The "paycenter" command group of the dashvale-net tool: signed calls to a pay center from the
// command line, sent through the real client (retries and all) in a headless world.
//
//   paycenter launch-paypal  --amount 10 [--order-id ID] [--callback-url URL] [--currency USD]
//   paycenter launch-cashapp --amount 10 [...as launch-paypal]
//   paycenter query --order-no N [--pay-status 0|1]
//   paycenter merchant [--group NAME] [--build-code CODE]
// with, for each: --user-id N (required), [--settings FILE] [--server URL] [--app-key KEY].
// The secret comes only from DASHVALE_PAYCENTER_APP_SECRET or the settings' secrets file.
//
// A call installs its own pay-center configuration and user id and removes them when it ends.
// Prints the answer's JSON as one line on `out`. Exit codes: 0 the answer's status is 1;
// 1 any other answer; 2 bad usage or missing configuration; 3 no answer (every send failed).
class PayCenterCommands {
  public:
    static constexpr std::string_view kGroup = "paycenter";
    static constexpr std::string_view kSummary =
        "signed calls to the payment center (launch, query, merchant)";
    static constexpr int kExitOk = 0;
    static constexpr int kExitRefused = 1;
    static constexpr int kExitUsage = 2;
    static constexpr int kExitNoAnswer = 3;

    // args: what follows "paycenter" on the command line.
    static int Run(const std::vector<std::string>& args);
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static std::string Usage();

    PayCenterCommands() = delete;
};

}  // namespace NetWorkPayC
