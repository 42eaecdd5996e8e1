#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "meta/TrackResumeSource.h"

namespace Korvane::Dashvale {

class CreatePoolTerrains;
class TerrainInformation;

// The endless track. Segments of the current theme's pool are placed one behind the other,
// moved towards the hero each frame and recycled once they are behind the camera; the hero
// never moves forwards. On the bonus road the order and the motion are reversed. The
// controller also remembers where a run ended, so the next one starts on the same stretch.
class TerrainController : public engine::Component, public TrackResumeSource {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    TerrainController();
    TerrainController(const TerrainController&) = default;

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;
    std::vector<ObjectRef> listShowTerrain;
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0.0f;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    // The run's start speed: with Modules::maxSpeedGame it spans the speeds over which a
    // segment's replacement chance moves from percentRan to percentRanTop.
    float speedGameStart = 0.78f;
    float destanShowMore = 15.0f;
    engine::Ref<engine::Component> poolTerrains;
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1;
    float pointFirst = 0.0f;
    float distanEffect = 3.0f;
    float speedEffect = 0.25f;
    ObjectRef effectAvatar, containEffectAvatar;

    void ResetTerrain();
    void AddNewTerrain(bool handleSafe);
    void SetNewScene(int indexScene);
    void SetBonusScene();
    glm::vec4 GetPointRunTerrain() override;
    std::string GetListCodeTerrain() const override { return listCodeTerrain; }
    void GetListCodeTerrainNow();
    void UpdateSpeedMap();
    void UpdateSpeedBack();

    // The pool of the theme now used; null before the pools exist.
    const std::vector<ObjectRef>* PoolNow() const;

    void Awake() override;
    void LateUpdate() override;

  private:
    CreatePoolTerrains* Pools() const;
    void HideTrack();
    void PlaceSegments(int count);
    void TurnForwards(bool handleSafe);
    engine::GameObject* ChooseSegment(const std::vector<ObjectRef>& pool, int k);
    int WantedAlternative(const TerrainInformation& segment);
    engine::GameObject* FindHidden(const std::vector<ObjectRef>& pool, const std::string& code, int k) const;
    void Place(engine::GameObject& segment, bool handleSafe);
    bool OnTrack(const engine::GameObject& segment) const;
    void PushBack();
    void RunTrack();
    void Recycle();
    void DropFirst();
    bool IsNormalTheme(int theme) const;
    int DrawNormalTheme(int previous) const;
    int MenuSegmentBefore(int k) const;
    float HeroGround() const;
    static bool Guide();
    static void ShowFakeCity(bool show);
};

}  // namespace Korvane::Dashvale
