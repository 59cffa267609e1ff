// Sprites of short runs cost one stream walk per run: the next code's
// address comes from the literal's length, a load and an add per pair of
// codes. Compiled C++ put the checks and moves of each run in front of the
// next run's loads, so they competed with the walk for the load ports and
// delayed it; its speed also swung with where the code landed. This loop
// takes the next code (and, after a gap, its length) before it moves the
// current run, so the walk goes first and the moves fill the time it waits;
// it sits on its own 64-byte boundary.
//
// Registers: rdi the code, rsi the destination of its column, rdx the end
// of the row; r10 the literal's data, r11 its destination, rcx its length
// (then the next length), r8 the destination after it, r9 the length less
// one; eax the next code. Runs of 1-3 pixels move first, middle and last
// byte with no branch on the length; 4-7 two 4-byte moves; 8-32 four
// 8-byte moves that may overlap; longer runs 32 bytes a step and two
// 16-byte moves for the tail. A length is read only after a gap code, as
// the plain walk reads it.
#include "gfx/rle_row_x86.h"

#if defined(SM_RLE_ROW_X86)
asm(R"(
    .pushsection .text.DrawRleRowForwardX86,"ax",@progbits
    .globl DrawRleRowForwardX86
    .type DrawRleRowForwardX86, @function
    .intel_syntax noprefix

    # The literal passed its checks (rdi is already past it): take the next
    # code, and after a gap its length too, before the literal's moves.
    .macro TAKE_NEXT_CODE
    movzx eax, byte ptr [rdi]
    cmp eax, 128
    jbe 1f
    movzx ecx, byte ptr [rdi + 1]
1:
    .endm

    # First, middle and last byte of a run of 1-3 (r9 its middle).
    .macro MOVE_1_TO_3
    movzx esi, byte ptr [r10]
    mov byte ptr [r11], sil
    movzx esi, byte ptr [r10 + r9]
    mov byte ptr [r11 + r9], sil
    movzx esi, byte ptr [rdi - 1]
    mov byte ptr [r8 - 1], sil
    .endm

    .p2align 6
DrawRleRowForwardX86:
    .cfi_startproc
.Lrow_next:
    movzx eax, byte ptr [rdi]
    cmp eax, 128
    jbe .Lrow_no_gap
    movzx ecx, byte ptr [rdi + 1]
.Lrow_gap:
    lea r11, [rsi + rax - 128]
    lea r10, [rdi + 2]
.Lrow_literal:
    lea r9d, [rcx - 1]
    lea r8, [r11 + rcx]
    cmp r9d, 2
    ja .Lrow_wider
    cmp r8, rdx
    ja .Lrow_stop_literal
    lea rdi, [r10 + rcx]
    movzx eax, byte ptr [rdi]
    shr r9d, 1
    cmp eax, 128
    jbe .Lrow_small_last
    movzx ecx, byte ptr [rdi + 1]
    MOVE_1_TO_3
    mov rsi, r8
    jmp .Lrow_gap
.Lrow_small_last:
    MOVE_1_TO_3
    mov rsi, r8
    jmp .Lrow_no_gap
.Lrow_wider:
    lea rdi, [r10 + rcx]
    cmp r9d, 31
    ja .Lrow_long
    cmp r8, rdx
    ja .Lrow_stop_literal
    TAKE_NEXT_CODE
    cmp r9d, 7
    jb .Lrow_four
    # a = (n - 6) / 3: moves at 0, a, 2a and n - 8 leave no hole up to n = 32.
    lea esi, [r9 - 6]
    imul esi, esi, 171
    shr esi, 9
    movq xmm0, qword ptr [r10]
    movq xmm1, qword ptr [r10 + rsi]
    movq xmm2, qword ptr [r10 + rsi * 2]
    movq xmm3, qword ptr [rdi - 8]
    movq qword ptr [r11], xmm0
    movq qword ptr [r11 + rsi], xmm1
    movq qword ptr [r11 + rsi * 2], xmm2
    movq qword ptr [r8 - 8], xmm3
    jmp .Lrow_moved
.Lrow_four:
    mov esi, dword ptr [r10]
    mov dword ptr [r11], esi
    mov esi, dword ptr [rdi - 4]
    mov dword ptr [r8 - 4], esi
    jmp .Lrow_moved
.Lrow_long:
    cmp r9d, 126
    ja .Lrow_stop_literal
    cmp r8, rdx
    ja .Lrow_stop_literal
    lea rdi, [r10 + rcx]
    TAKE_NEXT_CODE
    sub r9d, 32
    xor esi, esi
.Lrow_long_step:
    movdqu xmm0, xmmword ptr [r10 + rsi]
    movdqu xmm1, xmmword ptr [r10 + rsi + 16]
    movdqu xmmword ptr [r11 + rsi], xmm0
    movdqu xmmword ptr [r11 + rsi + 16], xmm1
    add rsi, 32
    cmp rsi, r9
    jbe .Lrow_long_step
    movdqu xmm0, xmmword ptr [rdi - 32]
    movdqu xmm1, xmmword ptr [rdi - 16]
    movdqu xmmword ptr [r8 - 32], xmm0
    movdqu xmmword ptr [r8 - 16], xmm1
.Lrow_moved:
    mov rsi, r8
    cmp eax, 128
    ja .Lrow_gap
.Lrow_no_gap:
    lea ecx, [rax - 1]
    cmp ecx, 126
    ja .Lrow_stop_here
    mov ecx, eax
    lea r10, [rdi + 1]
    mov r11, rsi
    jmp .Lrow_literal
.Lrow_stop_literal:
    lea rax, [r10 - 1]
    mov rdx, r11
    ret
.Lrow_stop_here:
    mov rax, rdi
    mov rdx, rsi
    ret
    .cfi_endproc
    .size DrawRleRowForwardX86, . - DrawRleRowForwardX86
    .purgem TAKE_NEXT_CODE
    .purgem MOVE_1_TO_3
    .att_syntax prefix
    .popsection
)");
#endif
