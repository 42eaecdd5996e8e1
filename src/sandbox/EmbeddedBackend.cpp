/*
 * Brings up a complete local back end in the game's own process and takes it down again. Start
 * generates the keys, builds the server, attaches the services to it and only then starts it; Stop
 * undoes this in reverse. The address getters depend on running(), so they give an empty text
 * before a successful Start and after Stop.
 */
#include "sandbox/EmbeddedBackend.h"

#include <httplib.h>

#include "engine/core/Log.h"
#include "sandbox/GameServerSandbox.h"
#include "sandbox/MissionSandbox.h"
#include "sandbox/PayCenterSandbox.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/ScoreSandbox.h"

namespace Sandbox {

EmbeddedBackend::EmbeddedBackend() = default;

EmbeddedBackend::~EmbeddedBackend() {
    Stop();
}

bool EmbeddedBackend::Start(const std::string& databasePath, const engine::Settings* switches) {
    if (running()) return true;
    // Each real start replaces config_, so keys copied from config() before a Stop do not fit the
    // next run.
    config_ = SandboxConfig::Generate();
    if (switches) config_.ReadSwitches(*switches);
    if (config_.authKey.empty() || config_.messageEncryptKey.empty()) {
        engine::Log::Error("embedded back end: the secure random source gave no keys");
        return false;
    }
    SandboxServer::Options options;
    options.databasePath = databasePath;
    server_ = std::make_unique<SandboxServer>(options);
    // An idle kept-alive connection holds up Stop() for this long: the game must not hang on exit.
    server_->http().set_keep_alive_timeout(1);
    gameServer_ = std::make_unique<GameServerSandbox>(*server_, config_);
    gameServer_->Install();
    PayCenterSandbox::Options payCenterOptions;
    if (switches) PayCenterSandbox::ReadSwitches(*switches, payCenterOptions);
    // Assigned after ReadSwitches so that the generated key and secret win over anything the
    // switches put there.
    payCenterOptions.appKey = config_.payCenterAppKey;
    payCenterOptions.appSecret = config_.payCenterAppSecret;
    payCenter_ = std::make_unique<PayCenterSandbox>(*server_, payCenterOptions);
    missions_ = std::make_unique<MissionSandbox>(*server_);
    scores_ = std::make_unique<ScoreSandbox>(*server_);
    if (!server_->Start()) {
        // Releases what was built so far, so a failed start leaves no half-built services and
        // Start can be tried again.
        Stop();
        return false;
    }
    engine::Log::Info("embedded back end at " + server_->baseUrl());
    return true;
}

void EmbeddedBackend::Stop() {
    // The server first: its handlers use the APIs.
    if (server_) server_->Stop();
    // The services were built on *server_, so they go before it. Resetting an empty pointer does
    // nothing, which lets the destructor call Stop() again.
    scores_.reset();
    missions_.reset();
    payCenter_.reset();
    gameServer_.reset();
    server_.reset();
}

bool EmbeddedBackend::running() const {
    return server_ && server_->running();
}

// Ask again after a restart, since the server may then have another port.
std::string EmbeddedBackend::payCenterUrl() const {
    return running() ? server_->baseUrl() : std::string();
}

}  // namespace Sandbox

namespace Sandbox {

std::string EmbeddedBackend::missionsUrl() const {
    return running() ? server_->baseUrl() + std::string(MissionSandbox::kMissionsPath) : std::string();
}

std::string EmbeddedBackend::challengeUrl() const {
    return running() ? server_->baseUrl() + std::string(MissionSandbox::kChallengePath) : std::string();
}

std::string EmbeddedBackend::scoresUrl() const {
    return running() ? server_->baseUrl() : std::string();
}

}  // namespace Sandbox
