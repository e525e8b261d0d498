// Kinds of interface sounds; the values are numbers chosen by the scene.
#pragma once

namespace Kelbo::AudioSource {

enum class SoundType : int {};

}  // namespace Kelbo::AudioSource
