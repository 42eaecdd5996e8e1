#include "sandbox/MissionSandbox.h"

#include <httplib.h>

#include <filesystem>

#include "engine/platform/Settings.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxServer.h"

namespace Sandbox {

MissionSandbox::MissionSandbox(SandboxServer& server, const std::string& tableFile) {
    const std::string path = tableFile.empty() ? MissionTable::DefaultPath() : tableFile;
    std::string error;
    if (path.empty())
        SandboxLog::Warning("mission service: no mission table file found; every table is empty");
    else if (!table_.LoadFile(path, &error))
        SandboxLog::Warning("mission service: " + error + "; every table is empty");
    for (std::string_view route : {kMissionsPath, kChallengePath}) {
        server.http().Post(
            std::string(route), [this](const httplib::Request& request, httplib::Response& response) {
                const std::string table =
                    request.has_param("table") ? request.get_param_value("table") : std::string();
                std::optional<std::string> record = table_.Today(table);
                response.set_content(record ? *record : std::string("null"), "text/plain; charset=utf-8");
            });
    }
}

std::string MissionSandbox::TableFileFromSettings(const engine::Settings& settings) {
    std::string file = settings.GetString(kTableFileSetting);
    if (file.empty() || settings.Path().empty()) return file;
    const std::filesystem::path path(file);
    if (path.is_absolute()) return file;
    return (std::filesystem::path(settings.Path()).parent_path() / path).lexically_normal().string();
}

}  // namespace Sandbox
