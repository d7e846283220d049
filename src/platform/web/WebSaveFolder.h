// The game folder in the browser is an IndexedDB-backed folder: what the game writes there
// (save.dat, the report) lives in memory and is stored to IndexedDB shortly after it changes.
// The page mounts it and brings the stored files back before main starts (save-folder.js).
#pragma once

// Called after every pass of the clock loop: at most twice a second, looks whether the game
// folder's own files (all but the page's dat/) changed and if so stores them.
void StoreSaveFolderIfChanged();
