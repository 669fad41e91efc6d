frames 99999999999999999999
seconds -1
clock set 1e400
axis nan inf
