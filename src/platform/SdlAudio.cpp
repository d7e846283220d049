#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>

namespace {

// The mixer gets one channel: starting a sound on it halts whatever it was playing.
constexpr int kChannel = 0;

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  void Play(const std::string& gameName, const std::string& nativePath, bool loop) override;
  void Stop() override;
  std::string NowPlaying() const override;

 private:
  bool Opened();
  Mix_Chunk* Chunk(const std::string& nativePath);

  enum class Device { NotTried, Open, Unavailable };
  Device device_ = Device::NotTried;
  std::map<std::string, Mix_Chunk*> chunks_;  // by path; nullptr for a file that cannot be loaded
  Mix_Chunk* playing_ = nullptr;
  std::string playingName_;
};

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Opens the device the first time a sound is asked for; after a failure the game stays silent.
bool SdlAudioOutput::Opened() {
  if (device_ != Device::NotTried) return device_ == Device::Open;
  device_ = Device::Unavailable;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "nevira: no sound: %s\n", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "nevira: no sound: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  device_ = Device::Open;
  return true;
}

Mix_Chunk* SdlAudioOutput::Chunk(const std::string& nativePath) {
  auto known = chunks_.find(nativePath);
  if (known != chunks_.end()) return known->second;
  Mix_Chunk* chunk = Mix_LoadWAV(nativePath.c_str());
  chunks_.emplace(nativePath, chunk);
  return chunk;
}

void SdlAudioOutput::Play(const std::string& gameName, const std::string& nativePath, bool loop) {
  if (!Opened()) return;
  // like any new sound, one that cannot be played still ends the sound before it
  Mix_HaltChannel(kChannel);
  playing_ = nullptr;
  playingName_.clear();
  Mix_Chunk* chunk = Chunk(nativePath);
  if (!chunk || Mix_PlayChannel(kChannel, chunk, loop ? -1 : 0) != kChannel) return;
  playing_ = chunk;
  playingName_ = gameName;
}

void SdlAudioOutput::Stop() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(kChannel);
  playing_ = nullptr;
  playingName_.clear();
}

std::string SdlAudioOutput::NowPlaying() const {
  if (device_ != Device::Open || !playing_) return {};
  if (Mix_Playing(kChannel) == 0 || Mix_GetChunk(kChannel) != playing_) return {};
  return playingName_;
}

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlAudioOutput() { return std::make_unique<SdlAudioOutput>(); }
