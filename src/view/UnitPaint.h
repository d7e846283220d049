// The board's drawing: the pictures built at start, the card image cache, the board with its
// message log and status lines, and the title, story and ending screens. Everything is drawn into
// the back buffer and copied to the paint box. Called only by the shell's tick and scene switch,
// and by the story's paragraph and aurora commands.
#pragma once

#include <array>
#include <string>
#include <vector>

class PaintBox;
class TDrelBitmap;

// Called once by the main form: loads and prepares every picture, fills the slot table and resets
// the scene and input state. result is "【成功】", or an error naming the picture that is missing,
// unreadable or of the wrong size (and the size expected); the form then stops the game with it.
void BuildPictures(PaintBox& paintBox, std::string& result);
// Called when the main form is destroyed.
void FreePictures();
// The frame everything is drawn into (for the headless driver's screenshots).
const TDrelBitmap& BackBuffer();

// Called by the tick when the main board needs drawing.
void DrawBoard();

// Called when the title scene begins: the title picture with the game's name on it.
void DrawTitlePicture();
// Called when the title scene begins and at every title tick: one frame of the grey flicker.
void DrawTitleFrame();

// The story window's text: up to six lines of the paragraph shown.
extern std::array<std::string, 6> StoryLines;
extern int StoryLineCount;

// Called at every story tick: the aurora, the close button unless the game is cleared.
void DrawStoryFrame();
void ClearStoryLines();
// A seventh line is a programming error.
void AddStoryLine(const std::string& text);
// Draws the lines into the story window's lower area; shown with the next story frame.
void DrawStoryText();
// A paragraph of the story replaces the one on show.
void ShowStoryParagraph(const std::vector<std::string>& lines);
// Regenerates the aurora strip from the colour at the bottom, darkening upward at random; rate
// 100 or more keeps the whole column at the colour.
void PaintAurora(int red, int green, int blue, int rate);
