// Keyboard traps: while on, Ctrl-C, Ctrl-Break, Ctrl-S, Ctrl-P, Print Screen
// and SysRq neither stop, pause, echo nor print. Each switch takes 1 (on) or
// 2 (off) and ignores a repeat of its current state.
#pragma once

void trap_ctrl_c(int mode);       // Ctrl-C and Ctrl-Break
void trap_ctrl_p(int mode);       // printer echo
void trap_ctrl_s(int mode);       // pause
void trap_print_screen(int mode);
void trap_sys_req(int mode);
