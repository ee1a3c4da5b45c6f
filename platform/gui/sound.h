// Playing an embedded WAVE resource asynchronously. Without an audio device, or
// without the resource, nothing is heard and nothing fails.
#pragma once

namespace plat {

// Starts the sound :/sounds/<id>.wav and returns at once; false when there is
// no such resource. UI thread.
bool play_sound(int sound_id);

}  // namespace plat
