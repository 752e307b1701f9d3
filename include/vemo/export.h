// Visibility of the host's interface.
//
// Every class and function of the host is declared with VEMO_API, so that its type
// information and code are the host's own in every module that includes these headers.
// The plug-in is compiled with hidden visibility; where it builds bodies of host value
// types itself, its version script keeps them local to the plug-in.
#pragma once

#define VEMO_API __attribute__((visibility("default")))
