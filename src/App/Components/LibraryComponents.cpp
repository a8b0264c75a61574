/*
 * Registers the components of the library: its windows, its pages and the cells that stand for
 * books and stories. The three calls only group the names for the reader, and a new class can join
 * whichever fits. BookManager reaches the menu window through GUIController when a book is closed.
 */
#include "App/Components/Components.h"
#include "VemraSDK/UI/Groups/GroupView.h"
#include "VemraSDK/UI/LibraryWindow/AnimatedClosedBook.h"
#include "VemraSDK/UI/LibraryWindow/BookCell.h"
#include "VemraSDK/UI/LibraryWindow/BookSelectCell.h"
#include "VemraSDK/UI/LibraryWindow/ChapterPlayButton.h"
#include "VemraSDK/UI/LibraryWindow/DatingBookCell.h"
#include "VemraSDK/UI/LibraryWindow/HistoryStoreItemBehaviour.h"
#include "VemraSDK/UI/LibraryWindow/MinistoryCell.h"
#include "VemraSDK/UI/LibraryWindow/ProgressBookCell.h"
#include "VemraSDK/UI/Menu/AllBooksPage.h"
#include "VemraSDK/UI/Menu/DatingStoriesPage.h"
#include "VemraSDK/UI/Menu/DropdownText.h"
#include "VemraSDK/UI/Menu/PageButton.h"
#include "VemraSDK/UI/Menu/PagesSwitcher.h"
#include "VemraSDK/UI/Menu/SliderCell.h"
#include "VemraSDK/UI/Menu/YourBooksPage.h"
#include "VemraSDK/Windows/BookInfoView.h"
#include "VemraSDK/Windows/BooksOpeningProgressWindow.h"
#include "VemraSDK/Windows/MenuWindow.h"
#include "VemraSDK/Windows/MinistoriesPopupWindow.h"

namespace Fablekit {

void RegisterLibraryComponents() {
    ComponentTypes::Register<MenuWindow, BookInfoView, BooksOpeningProgressWindow, MinistoriesPopupWindow>();
    ComponentTypes::Register<GroupView, TitledGroupView, YourBooksPage, AllBooksPage, DatingStoriesPage, PagesSwitcher,
                             PageButton, DropdownText, SliderCell>();
    // These are the cells and their parts. BannerCell, LockableBookCell, MinistoryLibraryCell and
    // BookMustPlayCell have no include of their own name and come in with the other headers, so
    // dropping an include that seems unneeded can break this list.
    ComponentTypes::Register<BookCell, BannerCell, DatingBookCell, LockableBookCell, ProgressBookCell,
                             HistoryStoreItemBehaviour, MinistoryCell, MinistoryLibraryCell, BookSelectCell,
                             BookMustPlayCell, ChapterPlayButton, AnimatedClosedBook>();
}

} // namespace Fablekit
