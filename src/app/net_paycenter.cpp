// The pay-center command group of dashvale-net: `dashvale-net paycenter launch-paypal ...`.
#include <string>
#include <vector>

#include "app/NetCommands.h"
#include "paycenter/PayCenterCommands.h"

namespace {

using NetWorkPayC::PayCenterCommands;

// Run's result is handed back unchanged as the command's result, so both sets of exit codes must
// agree; a difference stops the build here.
static_assert(PayCenterCommands::kExitOk == NetCommands::kExitOk &&
              PayCenterCommands::kExitRefused == NetCommands::kExitRefused &&
              PayCenterCommands::kExitUsage == NetCommands::kExitUsage &&
              PayCenterCommands::kExitNoAnswer == NetCommands::kExitNoAnswer);

// The constructor does the work during static initialization; nothing in this file refers to the
// object afterwards.
const NetCommands::Registrar registrar{
    {std::string(PayCenterCommands::kGroup), std::string(PayCenterCommands::kSummary),
     PayCenterCommands::Usage(),
     [](const std::vector<std::string>& args) { return PayCenterCommands::Run(args); }}};

}  // namespace
