// Force-included in the builds for the simulator. Clang in Microsoft mode knows
// these functions as builtins also on 32-bit x86, where Wine's winnt.h defines them
// inline (and the last one on x64); Wine's definitions get other names so that the
// two do not clash.
#define _InterlockedAnd64 wine__InterlockedAnd64
#define _InterlockedOr64 wine__InterlockedOr64
#define _InterlockedXor64 wine__InterlockedXor64
#define _InterlockedIncrement64 wine__InterlockedIncrement64
#define _InterlockedDecrement64 wine__InterlockedDecrement64
#define _InterlockedExchangeAdd64 wine__InterlockedExchangeAdd64
#define _InterlockedExchangePointer wine__InterlockedExchangePointer
#define _InterlockedCompareExchangePointer wine__InterlockedCompareExchangePointer
#define _InterlockedCompareExchange128 wine__InterlockedCompareExchange128
