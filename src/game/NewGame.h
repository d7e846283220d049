// Leaving the title: the saved game resumes, or a new one begins.
#pragma once

// Loads "save.dat" or, without one, greets the player and begins a new game. A damaged or
// unreadable save is told in a message box and ends the program (a new game is set up first).
void StartGame();
// The prologue's road, eight Ｈ cards in the hand and HP 8 of 8.
void NewGame();
