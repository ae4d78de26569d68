-- The shop's database. Texts are kept as the GBK bytes the program writes;
-- amounts are stored as typed and summed by their whole values.
CREATE DATABASE IF NOT EXISTS `nuanzutang` DEFAULT CHARACTER SET gbk COLLATE gbk_chinese_ci;
USE `nuanzutang`;

CREATE TABLE IF NOT EXISTS `userlist` (
  `user_id`    INT NOT NULL,
  `user_del`   TINYINT    NOT NULL DEFAULT '0',
  `user_name`  VARCHAR(255)  NOT NULL DEFAULT '',
  `user_tel`   VARCHAR(255)  NOT NULL DEFAULT '',
  `user_key`   VARCHAR(255)  NOT NULL DEFAULT '',
  `user_add`   VARCHAR(255)  NOT NULL DEFAULT '',
  `user_wxid`  VARCHAR(255)  NOT NULL DEFAULT '',
  `user_notes` VARCHAR(1000) NOT NULL DEFAULT '',
  PRIMARY KEY (`user_id`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE IF NOT EXISTS `paylist` (
  `pay_id`     INT NOT NULL AUTO_INCREMENT,
  `pay_time`   VARCHAR(32)   NOT NULL DEFAULT '',
  `pay_money`  VARCHAR(64)   NOT NULL DEFAULT '',
  `pay_give`   VARCHAR(64)   NOT NULL DEFAULT '',
  `pay_total`  VARCHAR(64)   NOT NULL DEFAULT '',
  `pay_method` VARCHAR(255)  NOT NULL DEFAULT '',
  `pay_notes`  VARCHAR(2000) NOT NULL DEFAULT '',
  `pay_del`    TINYINT    NOT NULL DEFAULT '0',
  `user_id`    INT NOT NULL,
  `user_name`  VARCHAR(255)  NOT NULL DEFAULT '',
  `boss_id`    VARCHAR(32)   NOT NULL DEFAULT '',
  `boss_name`  VARCHAR(255)  NOT NULL DEFAULT '',
  PRIMARY KEY (`pay_id`),
  KEY `paylist_user` (`user_id`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE IF NOT EXISTS `costlist` (
  `cost_id`    INT NOT NULL AUTO_INCREMENT,
  `cost_notes` VARCHAR(4000) NOT NULL DEFAULT '',
  `cost_money` VARCHAR(64)   NOT NULL DEFAULT '',
  `cost_del`   TINYINT    NOT NULL DEFAULT '0',
  `cost_date`  VARCHAR(32)   NOT NULL DEFAULT '',
  `xm_id`      VARCHAR(32)   NOT NULL DEFAULT '',
  `xm_name`    VARCHAR(255)  NOT NULL DEFAULT '',
  `xm_money`   VARCHAR(64)   NOT NULL DEFAULT '',
  `user_id`    INT NOT NULL,
  `user_name`  VARCHAR(255)  NOT NULL DEFAULT '',
  `boss_id`    VARCHAR(32)   NOT NULL DEFAULT '',
  `boss_name`  VARCHAR(255)  NOT NULL DEFAULT '',
  PRIMARY KEY (`cost_id`),
  KEY `costlist_user` (`user_id`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE IF NOT EXISTS `xmlist` (
  `xm_id`    INT NOT NULL AUTO_INCREMENT,
  `xm_name`  VARCHAR(255)  NOT NULL DEFAULT '',
  `xm_money` VARCHAR(64)   NOT NULL DEFAULT '',
  `xm_del`   TINYINT    NOT NULL DEFAULT '0',
  `xm_notes` VARCHAR(1000) NOT NULL DEFAULT '',
  PRIMARY KEY (`xm_id`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE IF NOT EXISTS `bosslist` (
  `boss_id`   INT NOT NULL AUTO_INCREMENT,
  `boss_tel`  VARCHAR(255) NOT NULL DEFAULT '',
  `boss_name` VARCHAR(255) NOT NULL DEFAULT '',
  `boss_key`  VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`boss_id`),
  -- One row per login name as the server compares names (letter case and
  -- trailing blanks aside): nobody can add a second "Chief" with a password of
  -- their own. scripts/login-name-key.sh adds it to tables made without it.
  UNIQUE KEY `bosslist_boss_tel` (`boss_tel`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
