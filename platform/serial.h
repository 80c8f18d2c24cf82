// The serial port COM1 over a Linux terminal device, with the operations of
// a PC serial library. Ports count from 0 (COM1). Results below 0 are errors.
#pragma once

constexpr int SIO_COM1 = 0;
constexpr int SIO_TIMEOUT = -1;

int sio_rx_buf(int port, int size);               // receive buffer size
int sio_reset(int port, int baud_code);           // opens the device
int sio_parms(int port, int parity, int stop_bits, int data_bits);
int sio_baud(int port, int baud_code);
int sio_dtr(int port, int on);
int sio_rts(int port, int on);
int sio_dsr(int port);                            // 1 when DSR is up
int sio_break(int port, int ticks);
int sio_putc(int port, int byte);
int sio_getc(int port, int timeout_ticks);        // byte, or SIO_TIMEOUT
int sio_unget(int port, int byte);
int sio_done(int port);
