/* def.h: the board's basic types and constants. */
#ifndef DEF_H
#define DEF_H

/* The same integer types as the graphics library's; whichever header comes first defines them */
#ifndef ORVANE_INT_TYPES
#define ORVANE_INT_TYPES
typedef unsigned char  U8;
typedef signed char    I8;
typedef unsigned short U16;
typedef signed short   I16;
typedef unsigned int   U32;
typedef signed int     I32;
#endif

#define TRUE  1
#define FALSE 0

#endif
