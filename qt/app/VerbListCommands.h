// The two file commands of the trainer, on the learner's verb list:
//   Ctrl+O "Verbliste öffnen": adds the verbs of a chosen list file that pass
//     the checks of "hinzufügen" and are not in the list yet, saves the list,
//     and says in one message how many were added and how many lines skipped.
//   Ctrl+S "Verbliste speichern unter": writes the list, in the list file's
//     format and atomically, to a chosen file; choosing "Morvado.txt" itself
//     saves the list. An empty list is never written over a file that holds
//     something.
// Both dialogs start in the list's folder with the verb list filter first;
// each file read or written enters the recent-file list.
#pragma once

class CFrameWnd;
class ListKeeper;
class Trainer;
class VerbListStore;

// `trainer` holds the list, `keeper` saves it as every change is saved,
// `store` knows the list file.
void OpenVerbList(CFrameWnd* frame, Trainer& trainer, ListKeeper& keeper, const VerbListStore& store);
void SaveVerbListAs(CFrameWnd* frame, Trainer& trainer, ListKeeper& keeper, const VerbListStore& store);
