// Small building blocks shared by the recipes: notes, thumps, bursts of noise, bubbles, crackle.
#pragma once

#include "Synth.h"

// A pitched note with a linear attack and an exponential decay.
Signal Note(double hz, double seconds, Wave wave, double attack, double decay);

// A low body hit: a sine falling in pitch, with a tiny click on top.
Signal Thump(double fromHz, double toHz, double seconds, double decay);

// A burst of noise through a band around centreHz, struck and decaying.
Signal Burst(Rng& rng, double seconds, double centreHz, double q, double decay);

// One bubble: a sine whose pitch rises quickly as the bubble closes.
Signal Bubble(double fromHz, double toHz, double seconds);

// Scattered sharp clicks, about density per second.
Signal Crackle(Rng& rng, double seconds, double density);

// Frequency of a note a number of semitones above A4 (440 Hz).
double Semitone(double steps);
