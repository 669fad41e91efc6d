bogus ÿ command
