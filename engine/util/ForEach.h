#pragma once

// QM_FOR_EACH(macro, data, a, b, c ...) expands to macro(data, a) macro(data, b) ...
// for up to 256 arguments (enumeration members, record fields). The nested expansions
// rescan the list once per argument; __VA_OPT__ ends the recursion.
#define QM_PARENS ()
#define QM_EXPAND(...) QM_EXPAND4(QM_EXPAND4(QM_EXPAND4(QM_EXPAND4(__VA_ARGS__))))
#define QM_EXPAND4(...) QM_EXPAND3(QM_EXPAND3(QM_EXPAND3(QM_EXPAND3(__VA_ARGS__))))
#define QM_EXPAND3(...) QM_EXPAND2(QM_EXPAND2(QM_EXPAND2(QM_EXPAND2(__VA_ARGS__))))
#define QM_EXPAND2(...) QM_EXPAND1(QM_EXPAND1(QM_EXPAND1(QM_EXPAND1(__VA_ARGS__))))
#define QM_EXPAND1(...) __VA_ARGS__

#define QM_FOR_EACH(macro, data, ...) \
  __VA_OPT__(QM_EXPAND(QM_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define QM_FOR_EACH_STEP(macro, data, first, ...) \
  macro(data, first) __VA_OPT__(QM_FOR_EACH_AGAIN QM_PARENS(macro, data, __VA_ARGS__))
#define QM_FOR_EACH_AGAIN() QM_FOR_EACH_STEP
