// Resource ids shared by the resource script and the code.
#pragma once

#define kAppIconId 1
#define kAppIconWidth 110
#define kAppIconHeight 120
#define kSkinEngineResourceId 2
