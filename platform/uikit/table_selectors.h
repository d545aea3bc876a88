// The messages of a table driven by a data source and a delegate, and of its
// cells' states. Same conventions as selectors.h (object results are strong
// refs, object arguments plain ids, text std::string).
//
//   auto table = objc::make<UITableView>();
//   objc::send(table, sel_initWithFrame_style, CGRect{0, 0, 375, 603}, UITableViewStyleGrouped);
//   objc::send(table, sel_setDataSource, page);
//   objc::send(table, sel_setDelegate, page);
//   objc::send(table, sel_setEditing, true);
//   objc::send(table, sel_reloadData);   // asks the data source for every row
//
// The data source answers numberOfSectionsInTableView: (1 when it does not),
// tableView:numberOfRowsInSection: and tableView:cellForRowAtIndexPath:;
// every other message below is optional and sent only when answered.
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/index_path.h"
#include "platform/uikit/touch_selectors.h"

// UITableView (delegate: sel_delegate / sel_setDelegate)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_dataSource{"dataSource"};
inline constexpr objc::Selector<void(objc::id)> sel_setDataSource{"setDataSource:"};
inline constexpr objc::Selector<void()> sel_reloadData{"reloadData"};
inline constexpr objc::Selector<void(bool)> sel_setEditing{"setEditing:"};
inline constexpr objc::Selector<bool()> sel_allowsSelectionDuringEditing{
    "allowsSelectionDuringEditing"};
inline constexpr objc::Selector<void(bool)> sel_setAllowsSelectionDuringEditing{
    "setAllowsSelectionDuringEditing:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)>
    sel_dequeueReusableCellWithIdentifier{"dequeueReusableCellWithIdentifier:"};
inline constexpr objc::Selector<void(std::vector<NSIndexPath>, long)>
    sel_deleteRowsAtIndexPaths_withRowAnimation{"deleteRowsAtIndexPaths:withRowAnimation:"};
inline constexpr objc::Selector<void(NSIndexPath, bool)> sel_deselectRowAtIndexPath_animated{
    "deselectRowAtIndexPath:animated:"};

// UITableViewDataSource
inline constexpr objc::Selector<long(objc::id)> sel_numberOfSectionsInTableView{
    "numberOfSectionsInTableView:"};
inline constexpr objc::Selector<long(objc::id, long)> sel_tableView_numberOfRowsInSection{
    "tableView:numberOfRowsInSection:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(objc::id, NSIndexPath)>
    sel_tableView_cellForRowAtIndexPath{"tableView:cellForRowAtIndexPath:"};
inline constexpr objc::Selector<std::string(objc::id, long)> sel_tableView_titleForHeaderInSection{
    "tableView:titleForHeaderInSection:"};
inline constexpr objc::Selector<std::string(objc::id, long)> sel_tableView_titleForFooterInSection{
    "tableView:titleForFooterInSection:"};
inline constexpr objc::Selector<bool(objc::id, NSIndexPath)> sel_tableView_canEditRowAtIndexPath{
    "tableView:canEditRowAtIndexPath:"};
inline constexpr objc::Selector<bool(objc::id, NSIndexPath)> sel_tableView_canMoveRowAtIndexPath{
    "tableView:canMoveRowAtIndexPath:"};
inline constexpr objc::Selector<void(objc::id, long, NSIndexPath)>
    sel_tableView_commitEditingStyle_forRowAtIndexPath{
        "tableView:commitEditingStyle:forRowAtIndexPath:"};
inline constexpr objc::Selector<void(objc::id, NSIndexPath, NSIndexPath)>
    sel_tableView_moveRowAtIndexPath_toIndexPath{"tableView:moveRowAtIndexPath:toIndexPath:"};

// UITableViewDelegate (tableView:didSelectRowAtIndexPath:: controller_selectors.h)
inline constexpr objc::Selector<objc::Ref<objc::Object>(objc::id, long)>
    sel_tableView_viewForFooterInSection{"tableView:viewForFooterInSection:"};
inline constexpr objc::Selector<double(objc::id, long)> sel_tableView_heightForFooterInSection{
    "tableView:heightForFooterInSection:"};
inline constexpr objc::Selector<long(objc::id, NSIndexPath)>
    sel_tableView_editingStyleForRowAtIndexPath{"tableView:editingStyleForRowAtIndexPath:"};
inline constexpr objc::Selector<std::string(objc::id, NSIndexPath)>
    sel_tableView_titleForDeleteConfirmationButtonForRowAtIndexPath{
        "tableView:titleForDeleteConfirmationButtonForRowAtIndexPath:"};
inline constexpr objc::Selector<NSIndexPath(objc::id, NSIndexPath, NSIndexPath)>
    sel_tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath{
        "tableView:targetIndexPathForMoveFromRowAtIndexPath:toProposedIndexPath:"};

// UITableViewCell (isHighlighted: toolkit_selectors.h; isSelected: touch_selectors.h)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_textLabel{"textLabel"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_imageView{"imageView"};
inline constexpr objc::Selector<long()> sel_accessoryType{"accessoryType"};
inline constexpr objc::Selector<void(long)> sel_setAccessoryType{"setAccessoryType:"};
inline constexpr objc::Selector<long()> sel_selectionStyle{"selectionStyle"};
inline constexpr objc::Selector<void(long)> sel_setSelectionStyle{"setSelectionStyle:"};
inline constexpr objc::Selector<void(bool, bool)> sel_setHighlighted_animated{
    "setHighlighted:animated:"};
inline constexpr objc::Selector<void(bool, bool)> sel_setSelected_animated{"setSelected:animated:"};
inline constexpr objc::Selector<void(bool, bool)> sel_setEditing_animated{"setEditing:animated:"};
// Sent before the cell's editing controls change, with the state it goes to.
inline constexpr objc::Selector<void(unsigned long)> sel_willTransitionToState{
    "willTransitionToState:"};

// Values of the platform's enumerations.
inline constexpr long UITableViewCellEditingStyleNone = 0;
inline constexpr long UITableViewCellEditingStyleDelete = 1;
inline constexpr long UITableViewCellEditingStyleInsert = 2;
inline constexpr long UITableViewRowAnimationFade = 0;
inline constexpr long UITableViewCellAccessoryNone = 0;
inline constexpr long UITableViewCellAccessoryDisclosureIndicator = 1;
inline constexpr long UITableViewCellSelectionStyleNone = 0;
inline constexpr long UITableViewCellSelectionStyleBlue = 1;
inline constexpr unsigned long UITableViewCellStateDefaultMask = 0;
inline constexpr unsigned long UITableViewCellStateShowingEditControlMask = 1 << 0;
inline constexpr unsigned long UITableViewCellStateShowingDeleteConfirmationMask = 1 << 1;
