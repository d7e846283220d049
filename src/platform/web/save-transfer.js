// The player's save carried in and out of the page: a file dropped on the page or picked with
// "セーブを読み込む" becomes the save when the game would resume from it, and "セーブを書き出す"
// downloads the save when it is one. The game judges both (nevira_import_save and
// nevira_save_export_problem); the page only carries the bytes. Runs inside nevira.js, beside the
// game folder of save-folder.js.
var offeredSave = saveFolder + '/offered-save.dat';

// Stores the folder, then starts the page afresh: the game comes back at its title with the new save.
function restartWithStoredFolder() {
  Module['storeSaveFolder'](function () { location.reload(); });
}

function offerSave(file) {
  if (!file) return;
  if (FS.analyzePath(saveFolder + '/save.dat').exists &&
      !window.confirm('今のセーブを「' + file.name + '」で置き換えます。よろしいですか？')) return;
  file.arrayBuffer().then(function (bytes) {
    FS.writeFile(offeredSave, new Uint8Array(bytes));
    var refusal = ccall('nevira_import_save', 'string', ['string'], [offeredSave]);
    if (refusal) {
      window.alert('「' + file.name + '」は読み込めません: ' + refusal);
      return;
    }
    window.alert('「' + file.name + '」を読み込みました。タイトルから続きを遊べます。');
    restartWithStoredFolder();
  });
}

function exportSave() {
  var problem = ccall('nevira_save_export_problem', 'string', [], []);
  if (problem) {
    window.alert('セーブを書き出せません: ' + problem);
    return;
  }
  var bytes = FS.readFile(saveFolder + '/save.dat');
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = 'save.dat';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
}

Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function offerSaveTransfer() {
  var picker = document.getElementById('save-file');
  picker.addEventListener('change', function () {
    offerSave(picker.files[0]);
    picker.value = '';
  });
  document.getElementById('save-export').addEventListener('click', exportSave);
  document.getElementById('save-transfer').hidden = false;
  window.addEventListener('dragover', function (event) { event.preventDefault(); });
  window.addEventListener('drop', function (event) {
    event.preventDefault();
    offerSave(event.dataTransfer.files[0]);
  });
});
