/*
 * Gathers timed poses and turns them into an animation clip of closely spaced linear keys. Key,
 * Hold and Cycle collect the poses, while Carry and StandOnBoard only set flags for later. Build
 * then does the work: Spanned wraps a loop's keys, MakeSpline fits a curve through every channel,
 * Rate picks how densely to sample it, and Finish corrects each sampled pose against the ground,
 * board or bike before it is written. Build leaves the writer unchanged, so one set of poses can
 * be built again with another speed or body reach.
 */
#include "content/models/PoseClipWriter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/PoseSolver.h"
#include "engine/core/Log.h"

namespace Korvane::Dashvale {
namespace {

// Keys per second of screen time: dense enough that the linear keys read as the spline, and
// denser where joints turn fast, so no joint turns more than kStepDegrees between two keys.
constexpr float kSampleRate = 30.0f;
constexpr float kStepDegrees = 8.0f;

// Each bone takes six slots in a row, three rotations and then three offsets. Head, index 2, has
// its rotation in slots 12 to 14 and its offset in 15 to 17. Flatten and Unflatten must agree on
// this layout.
constexpr int kChannels = kBoneCount * 6;
using Channels = std::array<float, kChannels>;

Channels Flatten(const Pose& pose) {
    Channels out;
    for (int b = 0; b < kBoneCount; ++b)
        for (int axis = 0; axis < 3; ++axis) {
            out[static_cast<size_t>(b * 6 + axis)] = pose.rotation[static_cast<size_t>(b)][axis];
            out[static_cast<size_t>(b * 6 + 3 + axis)] = pose.offset[static_cast<size_t>(b)][axis];
        }
    return out;
}

Pose Unflatten(const Channels& in) {
    Pose out;
    for (int b = 0; b < kBoneCount; ++b)
        for (int axis = 0; axis < 3; ++axis) {
            out.rotation[static_cast<size_t>(b)][axis] = in[static_cast<size_t>(b * 6 + axis)];
            out.offset[static_cast<size_t>(b)][axis] = in[static_cast<size_t>(b * 6 + 3 + axis)];
        }
    return out;
}

// Slope at a key from its two neighbours, flattened at turning points and limited so the curve
// stays between the keys (monotone cubic).
float Tangent(float before, float at, float after, float dtBefore, float dtAfter) {
    const float left = (at - before) / dtBefore;
    const float right = (after - at) / dtAfter;
    // A flat side counts as a turning point too: values 0, 10, 10 give slope 0 at the middle key,
    // which is what keeps a held pose still.
    if (left * right <= 0.0f) return 0.0f;
    const float central = (after - before) / (dtBefore + dtAfter);
    // With one second on each side, values 0, 10, 110 have side slopes 10 and 100 and a central
    // slope of 55. The limit of 3 × 10 cuts that to 30, so the curve can't overshoot in the slower
    // span.
    const float limit = 3.0f * std::min(std::abs(left), std::abs(right));
    return std::copysign(std::min(std::abs(central), limit), central);
}

// Cubic from a at u = 0 to b at u = 1. The slopes are per second, so they are scaled by the span
// to fit u. With both slopes zero, u = 0.25 has covered only about 0.16 of the way, which is the
// ease out of a rest.
float Hermite(float a, float b, float ma, float mb, float span, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a + (u3 - 2 * u2 + u) * span * ma + (-2 * u3 + 3 * u2) * b +
           (u3 - u2) * span * mb;
}

// The poses as a spline: every channel's value and slope at every key. The end keys have no
// slope, so a once clip starts and ends at rest.
struct Spline {
    std::vector<float> times;
    std::vector<Channels> values, slopes;

    Pose At(float t) const {
        // Times outside the keys hold the end pose, and a lone key is a still pose. The search
        // below relies on there being at least two keys.
        if (times.size() == 1 || t <= times.front()) return Unflatten(values.front());
        if (t >= times.back()) return Unflatten(values.back());
        size_t i = 0;
        while (i + 2 < times.size() && times[i + 1] <= t) ++i;
        const float span = times[i + 1] - times[i];
        const float u = (t - times[i]) / span;
        Channels out;
        for (size_t c = 0; c < out.size(); ++c)
            out[c] = Hermite(values[i][c], values[i + 1][c], slopes[i][c], slopes[i + 1][c], span, u);
        return Unflatten(out);
    }
};

template <class Entries>
Spline MakeSpline(const Entries& keys) {
    Spline s;
    for (const auto& k : keys) {
        s.times.push_back(k.time);
        s.values.push_back(Flatten(k.pose));
    }
    // End keys keep slope zero. In a loop those ends lie a whole period outside the part that is
    // sampled, so the seam still gets a slope from its real neighbours.
    s.slopes.assign(s.values.size(), Channels{});
    for (size_t i = 1; i + 1 < s.values.size(); ++i)
        for (size_t c = 0; c < static_cast<size_t>(kChannels); ++c)
            s.slopes[i][c] = Tangent(s.values[i - 1][c], s.values[i][c], s.values[i + 1][c],
                                     s.times[i] - s.times[i - 1], s.times[i + 1] - s.times[i]);
    return s;
}

// Frames per second of screen time the clip is written with.
float Rate(const Spline& spline, float seconds) {
    // Probes the curve in 240 equal steps and takes the largest change of any one Euler angle. A
    // peak of 720° a second divided by 8° gives 90 frames a second; slow clips stay at the floor
    // of 30. Angles are compared as plain numbers, so a full 360° flip counts as movement.
    constexpr int kProbes = 240;
    float fastest = 0.0f;
    Pose before = spline.At(0.0f);
    for (int i = 1; i <= kProbes; ++i) {
        const Pose now = spline.At(seconds * static_cast<float>(i) / kProbes);
        for (size_t b = 0; b < static_cast<size_t>(kBoneCount); ++b) {
            const glm::vec3 d = glm::abs(now.rotation[b] - before.rotation[b]);
            fastest = std::max(fastest, std::max(d.x, std::max(d.y, d.z)));
        }
        before = now;
    }
    return std::max(kSampleRate, fastest * kProbes / seconds / kStepDegrees);
}

}  // namespace

PoseClipWriter::PoseClipWriter(std::string name, bool loop) : name_(std::move(name)), loop_(loop) {}

PoseClipWriter PoseClipWriter::Cycle(std::string name, float period, int keys,
                                     const std::function<Pose(float phase)>& at) {
    PoseClipWriter writer(std::move(name), true);
    for (int k = 0; k < keys; ++k) {
        // The phase never reaches 1, because Spanned supplies the closing key: 4 keys over 0.8 s
        // land at 0, 0.2, 0.4 and 0.6. Build needs the same period as its length, or the gap at
        // the seam won't match the others.
        const float phase = static_cast<float>(k) / static_cast<float>(keys);
        writer.Key(phase * period, at(phase));
    }
    return writer;
}

PoseClipWriter& PoseClipWriter::Key(float seconds, const Pose& pose) {
    // A repeated time would make a span of zero, which the slopes and the curve divide by. The
    // late key is dropped and the chain carries on with the earlier ones.
    if (!keys_.empty() && seconds <= keys_.back().time) {
        engine::Log::Error("PoseClipWriter '" + name_ + "': keys must come in increasing time");
        return *this;
    }
    keys_.push_back({seconds, pose});
    return *this;
}

PoseClipWriter& PoseClipWriter::Hold(float seconds) {
    if (keys_.empty()) return *this;
    const Pose held = keys_.back().pose;
    return Key(seconds, held);
}

PoseClipWriter& PoseClipWriter::Carry(Bone carrier) {
    if (carrier == Bone::BoneSkis) carryBoard_ = true;
    if (carrier == Bone::BoneRide) carryBike_ = true;
    return *this;
}

PoseClipWriter& PoseClipWriter::StandOnBoard() {
    standOnBoard_ = true;
    return *this;
}

// The order matters. The soles are set on the deck first (a board raised by 0.1 puts them at
// 0.24), then the pelvis is lifted if anything is still below ground. The carriers are placed last
// because they follow the final pelvis; placed earlier, they would be left behind by that lift.
Pose PoseClipWriter::Finish(Pose pose, const BodyReach& reach) const {
    if (standOnBoard_) pose = PoseSolver::Planted(pose, Skeleton::kDeckTop + pose.Offset(Bone::BoneSkis).y);
    pose = PoseSolver::Floored(pose, reach);
    if (carryBoard_) pose = PoseSolver::CarryBoard(pose);
    if (carryBike_) pose = PoseSolver::CarryBike(pose);
    return pose;
}

// For a period of 1 s and keys at 0 and 0.5 this gives -1, -0.5, 0, 0.5, 1, 1.5 and 2. A key at or
// past the period is left out, since one exactly at its end would share its time with the next
// lap's first key.
std::vector<PoseClipWriter::Entry> PoseClipWriter::Spanned(float length) const {
    if (!loop_) return keys_;
    std::vector<Entry> out;
    out.reserve(keys_.size() * 3 + 1);
    for (int lap = -1; lap <= 1; ++lap)
        for (const Entry& k : keys_)
            if (k.time < length) out.push_back({k.time + static_cast<float>(lap) * length, k.pose});
    out.push_back({keys_.front().time + 2.0f * length, keys_.front().pose});
    return out;
}

std::shared_ptr<engine::AnimationClip> PoseClipWriter::Build(float seconds, float playSpeed,
                                                             const BodyReach& reach) const {
    auto clip = std::make_shared<engine::AnimationClip>(name_, seconds * playSpeed, loop_);
    if (keys_.empty() || seconds <= 0.0f || playSpeed <= 0.0f) {
        engine::Log::Error("PoseClipWriter '" + name_ + "': needs keys, a length and a speed");
        // The caller gets a clip without keys here, not null.
        return clip;
    }
    const Spline spline = MakeSpline(Spanned(seconds));
    // Rounded up so the spacing never exceeds what Rate asked for: 0.5 s at 30 a second makes 15
    // steps, hence 16 written frames.
    const int samples = std::max(2, static_cast<int>(std::ceil(seconds * Rate(spline, seconds))));
    for (int s = 0; s <= samples; ++s) {
        const float shown = seconds * static_cast<float>(s) / static_cast<float>(samples);
        // The loop's last frame is its first exactly, not a spline's approximation of it.
        const Pose pose = Finish(spline.At(loop_ && s == samples ? 0.0f : shown), reach);
        // Clip time is screen time multiplied by the play speed: a pose seen at 0.3 s in a clip
        // played at double speed is keyed at 0.6.
        const float at = shown * playSpeed;
        for (int b = 0; b < kBoneCount; ++b) {
            const Bone bone = Skeleton::At(b);
            const std::string_view path = Skeleton::Path(bone);
            // Each bone gets its rotation in every frame, even when it doesn't change. Positions
            // are written only for bones that move, with the rest position added because poses
            // store offsets from it.
            clip->AddEulerKey(path, at, pose.Rotation(bone));
            if (Skeleton::Moves(bone))
                clip->AddPositionKey(path, at, Skeleton::RestPosition(bone) + pose.Offset(bone));
        }
    }
    clip->SetLength(seconds * playSpeed);
    clip->ShrinkToFit();
    return clip;
}

}  // namespace Korvane::Dashvale
