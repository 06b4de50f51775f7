// Forward declarations of the widget library, so headers can name its types without including them.
#pragma once

#include <Ondrel/ondrel_forward.h>

class t_Point;
class t_Rect;
class t_Color;
class t_Pen;
class VornWindow;
class s_VWMessage;
class s_WinMessage;
class s_VWControl;
class QControlIntersepter;
class s_Qt;
class s_QtImageList;
class TreeView;
class s_TreeViewItem;
struct t_MouseMsg;
struct t_KeyMsg;
struct t_DragMsg;

namespace vplat {
class t_Surface;
}
