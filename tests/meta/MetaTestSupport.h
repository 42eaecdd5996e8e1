#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "support/LocalTime.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace metatest {

using testsupport::TempDir;

using testsupport::LogCapture;

using testsupport::LocalTime;

// Points the process-wide preference store (and so the device identifier kept in it) at a fresh
// file, and the device clock at a fixed moment.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetDefaultPath(path);
        SetClock(LocalTime(2026, 7, 15, 9, 30, 0));
    }
    void TearDown() override {
        // Away from the folder that is about to go, and never to the user's real store.
        static TempDir parking;
        engine::PreferenceStore::SetDefaultPath(parking.File("prefs.sqlite"));
        engine::Device::Instance().SetClock({});
    }
    void SetClock(std::time_t now) {
        engine::Device::Instance().SetClock([now] { return now; });
    }
    // Another launch: memory is read again from the file.
    void Reopen() { engine::PreferenceStore::Default().Open(path); }
    engine::PreferenceStore& store() { return engine::PreferenceStore::Default(); }

    // What is on disk, read through a connection of its own (proves the value was flushed).
    std::string OnDisk(const std::string& key) const {
        engine::PreferenceStore other(path);
        return other.GetString(key, "<missing>");
    }
    int IntOnDisk(const std::string& key) const {
        engine::PreferenceStore other(path);
        return other.GetInt(key, -12345);
    }

    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
};

}  // namespace metatest
