/* GUIDebug.h: the library's checking and reporting macros. */
#ifndef GUIDEBUG_H
#define GUIDEBUG_H

#include "GUIConf.h"

#define GUI_DEBUG_LEVEL_NOCHECK     0
#define GUI_DEBUG_LEVEL_CHECK_PARA  1
#define GUI_DEBUG_LEVEL_CHECK_ALL   2
#define GUI_DEBUG_LEVEL_LOG_ERRORS  3
#define GUI_DEBUG_LEVEL_LOG_WARNINGS 4
#define GUI_DEBUG_LEVEL_LOG_ALL     5

/* At the configured level the checks run but report nothing */
#define GUI_DEBUG_ERROROUT(s)
#define GUI_DEBUG_ERROROUT1(s, p0)
#define GUI_DEBUG_ERROROUT2(s, p0, p1)
#define GUI_DEBUG_ERROROUT3(s, p0, p1, p2)
#define GUI_DEBUG_ERROROUT4(s, p0, p1, p2, p3)
#define GUI_DEBUG_WARN(s)
#define GUI_DEBUG_WARN1(s, p0)
#define GUI_DEBUG_WARN2(s, p0, p1)
#define GUI_DEBUG_WARN3(s, p0, p1, p2)
#define GUI_DEBUG_WARN4(s, p0, p1, p2, p3)
#define GUI_DEBUG_LOG(s)
#define GUI_DEBUG_LOG1(s, p0)
#define GUI_DEBUG_LOG2(s, p0, p1)
#define GUI_DEBUG_LOG3(s, p0, p1, p2)
#define GUI_DEBUG_LOG4(s, p0, p1, p2, p3)

#endif
