// Browsers let a page start sound only while the player clicks or presses a key. The game opens its
// sound a frame after the click that asks for it, too late for that rule; so the click itself makes
// (or wakes) the audio context, and SDL, which looks for one before making its own, plays through it.
function startSoundOnGesture() {
  Module['SDL2'] = Module['SDL2'] || {};
  var sdl = Module['SDL2'];
  if (!sdl.audioContext && typeof AudioContext !== 'undefined') sdl.audioContext = new AudioContext();
  if (sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}
['mousedown', 'touchstart', 'keydown'].forEach(function (gesture) {
  window.addEventListener(gesture, startSoundOnGesture, true);
});
