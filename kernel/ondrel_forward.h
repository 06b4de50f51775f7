// Forward declarations of the object kernel, so headers can name its types without including them.
#pragma once

struct t_Ondrel_omt_Info;
class t_SMetaType;
class t_SObjectMetaType;
class s_Object;
class s_EventList;
class s_Node;
class s_Branch;
class s_DataBranch;
class s_ObjectStream;
class e_ObjectStream;
